// The list of user accounts, for administrators.
#pragma once

#include "ui/session.h"
#include "ui/widgets/dialog.h"

namespace quorrel {

struct TUserManager {
    static TModalResult Execute(TSession& session);
};

} // namespace quorrel
