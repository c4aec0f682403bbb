// The two patch dialogs that only show what they are about to do: swap and delete.
#pragma once

#include "ui/session.h"
#include "ui/widgets/dialog.h"

namespace quorrel {

struct TPatchSwap {
    /// Exchanges the patches of exactly two ports.
    static TModalResult Execute(TSession& session, const TPortArray& ports);
};

struct TPatchDelete {
    /// Removes the patches of the ports, at both ends.
    static TModalResult Execute(TSession& session, const TPortArray& ports);
};

} // namespace quorrel
