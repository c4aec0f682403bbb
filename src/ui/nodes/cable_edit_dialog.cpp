#include "ui/nodes/cable_edit_dialog.h"

#include "editing/record_plans.h"

namespace quorrel {

TModalResult TCableEditDelete::Execute(TSession& session, TDialogMode mode, const TOrmNode* cable)
{
    if (!Assigned(session.Prompts, cable))
        return mrAbort;
    const QStringList stacs = ToQStringList(session.SiteData.GetStacs());
    const QStringList types =
        cable->Node == enOSP ? ToQStringList(cOSPTypes) : ToQStringList(session.SiteData.GetSyss());
    return TCableEditDelete(session, mode, *cable, stacs, types).ShowModal();
}

TCableEditDelete::TCableEditDelete(TSession& session, TDialogMode mode, const TOrmNode& cable, const QStringList& stacs,
                                   const QStringList& types)
    : TNodeDialog(session, mode, cable.Node == enOSP ? "Optic Cable" : "IFC Cable", cable),
      FFields{new TVyxComboBox("cb_STACA", stacs, cItemsOnly),
              new TVyxComboBox("cb_STACB", stacs, cItemsOnly),
              NewSpin("se_CableNo"),
              new TVyxComboBox("cb_NumFibres", ToQStringList(cOSPFibres), cFreeText),
              new TVyxComboBox("cb_Route", ToQStringList(cNodeRoute), cItemsOnly),
              new TVyxComboBox(cable.Node == enOSP ? "cb_CableType" : "cb_Equipment", types, cFreeText)}
{
    AddFields(NewGroup("  Cable Info  ", NewForm(FFields.Rows(cable.Node == enOSP ? "Cable Type" : "Equipment"))));
    AddFields(NewGroup("  Notes  ", FFields.Notes), 1);
    FFields.LoadRecord(cable);
    if (cable.Node == enIFC) {
        btn_Ok->setDefault(false);
        btn_Cancel->setAutoDefault(false);
    }
}

bool TCableEditDelete::DoUpdate()
{
    if (DialogMode == dmEdit)
        FFields.SaveRecord(Node);
    return StoreNode("record");
}

TOutcome TCableEditDelete::DeleteNode()
{
    // Not through the node service, which would take along a patch that was made while this dialog was open.
    TBatch batch;
    QueueCableDelete(batch, Node.ID, Session.ReadPortsOf(Node.ID));
    return Session.Send(std::move(batch));
}

} // namespace quorrel
