// The base of the dialogs that change a node's own row, or delete the node with its ports.
#pragma once

#include "ui/session.h"
#include "ui/widgets/dialog.h"

namespace quorrel {

class TNodeDialog : public TRecordDialog {
    Q_OBJECT

public:
    /// Whether there is a node. When there is none, the user is told.
    static bool Assigned(IPrompts& prompts, const TOrmNode* node);

protected:
    TNodeDialog(TSession& session, TDialogMode mode, const QString& what, const TOrmNode& node);

    /// Adds, updates or deletes Node, as the mode says. When that is refused, shows "Error ... `what`".
    bool StoreNode(const QString& what);
    virtual TOutcome DeleteNode() = 0;

    TSession& Session;
    TOrmNode Node;
};

} // namespace quorrel
