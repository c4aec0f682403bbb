// The list of all sites. It reads the server itself, and leaves the loaded site alone.
#pragma once

#include "ui/session.h"
#include "ui/widgets/dialog.h"

namespace quorrel {

struct TSiteManager {
    static TModalResult Execute(TSession& session);
};

} // namespace quorrel
