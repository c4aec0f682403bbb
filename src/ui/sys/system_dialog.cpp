/*
 * Edits a system's name, type and notes, and turns the result of a delete into a TOutcome. Add
 * passes a blank system of the loaded site through Execute, so both ways meet in the same
 * constructor, which fills the form from the row. DoUpdate moves the entries into Node before it
 * calls StoreNode.
 */
#include "ui/sys/system_dialog.h"

namespace quorrel {

TModalResult TSYSNodeAddEditDelete::Execute(TSession& session, TDialogMode mode, const TOrmNode* system)
{
    if (!Assigned(session.Prompts, system))
        return mrAbort;
    // The types on offer are those that GetSyss lists for the site, and cFreeText lets the user
    // enter another one.
    return TSYSNodeAddEditDelete(session, mode, *system, ToQStringList(session.SiteData.GetSyss())).ShowModal();
}

TModalResult TSYSNodeAddEditDelete::Add(TSession& session)
{
    const TOrmNode system{.SiteID = session.SiteData.SiteID(), .Node = enSYS};
    return Execute(session, dmAdd, &system);
}

TSYSNodeAddEditDelete::TSYSNodeAddEditDelete(TSession& session, TDialogMode mode, const TOrmNode& system,
                                             const QStringList& types)
    : TNodeDialog(session, mode, "System", system), cb_NodeType(new TVyxComboBox("cb_NodeType", types, cFreeText))
{
    AddFields(NewGroup("  System  ", NewForm({{"Name", edt_NodeName}, {"Type", cb_NodeType}})));
    AddFields(NewGroup("  Notes  ", mo_Notes), 1);
    edt_NodeName->setToolTip("The element's name, e.g. MAIN-DWDM-01");
    edt_NodeName->setText(ToQString(system.NodeName));
    cb_NodeType->SetText(system.NodeType);
    mo_Notes->setPlainText(ToQString(system.Notes));
}

bool TSYSNodeAddEditDelete::Validate()
{
    // The && stops at the first empty field, so the user gets one message at a time.
    return Check(!edt_NodeName->text().isEmpty(), "System name must have a value", edt_NodeName) &&
           Check(!cb_NodeType->Text().empty(), "System type must have a value", cb_NodeType);
}

bool TSYSNodeAddEditDelete::DoUpdate()
{
    Node.SetNodeType(cb_NodeType->Text());
    Node.NodeName = TextOf(edt_NodeName);
    Node.Notes = TextOf(mo_Notes);
    StoreNode("system");
    return true; // Even after a refusal, so that the page shows what the server holds.
}

TOutcome TSYSNodeAddEditDelete::DeleteNode()
{
    // This call bypasses Send and Apply of the session, which show a busy cursor themselves.
    const TBusyCursor busy;
    if (Session.Client.NodeService().Delete(Node.ID))
        return {};
    // Unless it was refused, the service says no only to a node that is gone already.
    const auto refusal = Session.Client.LastRefusal();
    // A refusal passes on its own status and text; without one the outcome is hsNotFound.
    return refusal ? TOutcome{refusal->Status(), 0, refusal->what()} : TOutcome{hsNotFound};
}

} // namespace quorrel
