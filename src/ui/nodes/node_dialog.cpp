#include "ui/nodes/node_dialog.h"

namespace quorrel {

bool TNodeDialog::Assigned(IPrompts& prompts, const TOrmNode* node)
{
    if (!node)
        prompts.ShowMessage("Record not assigned");
    return node != nullptr;
}

TNodeDialog::TNodeDialog(TSession& session, TDialogMode mode, const QString& what, const TOrmNode& node)
    : TRecordDialog(session.Prompts, mode, RecordCaption(mode, what)), Session(session), Node(node)
{}

bool TNodeDialog::StoreNode(const QString& what)
{
    const TOutcome outcome =
        DialogMode == dmDelete ? DeleteNode() : Session.Send(TBatch(ChangeOf(Node, Session.UserName())));
    return Written(outcome, FailureText(what));
}

} // namespace quorrel
