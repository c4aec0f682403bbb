#include "ui/osp/osp_page.h"

#include "ui/labels/select_dialogs.h"
#include "ui/nodes/cable_edit_dialog.h"
#include "ui/osp/osp_cable_add_dialog.h"

namespace quorrel {
namespace {

constexpr int cSBColumn = 4;
constexpr int cCDFVRColumn = 5;

TListColumns<TOrmPort> PortColumns(const TSession& session)
{
    using P = TOrmPort;
    const auto system = [&session](const P& port) { return port.GetSystemNameStr(session.Site()); };
    return {
        {"Fiber No", 0, &P::PortNo, Grid_Grey},
        {"Term Type", 0, &P::GetTermType, Grid_Green},
        {"Shelf Type", 0, &P::GetShelfTypeStr, Grid_Green},
        {"Rack", 8, &P::Rack, Grid_Green},
        {"Shelf", 7, &P::SB, Grid_Green},
        {"Draw", 10, &P::CDFVR, Grid_Green},
        {"Position", 0, &P::PortPos, Grid_Green},
        {"Direction", 0, &P::GetPortDirStr, Grid_Green},
        {"Remote STAC", 0, &P::RSST, Grid_Red},
        {"Distance", 0, &P::Distance, Grid_Red},
        {"Custom Port", 0, &P::CustPort, Grid_Blue},
        {"Traffic", 24, &P::GetTrafficStr, Grid_Blue},
        {"Patched To", 46, &P::GetToPortPatchLabelStr, Grid_Blue},
        {"System", 22, system, Grid_Blue},
        {"Notes", 24, &P::Notes, Grid_Blue},
        {"Created On", 15, CreatedOnStr, Grid_Blue},
        {"Created By", 0, &P::CreatedBy, Grid_Blue},
        {"Edited On", 15, EditedOnStr, Grid_Blue},
        {"Edited By", 0, &P::EditedBy, Grid_Blue},
        {"ID", 8, &P::ID, Grid_Blue},
        {"Node ID", 0, &P::NodeID, Grid_Blue},
        {"Patched To ID", 0, &P::GetToPortIDStr, Grid_Blue, &P::PatchedToID},
        {"Traffic ID", 0, &P::GetTrafficIDStr, Grid_Blue, &P::TrafficID},
        {"Site ID", 0, &P::SiteID, Grid_Blue},
        {"Port Label", 18, &P::GetPortLabelStr, Grid_Blue},
        {"Patch Label", 32, &P::GetPatchLabelStr, Grid_Blue},
        {"To Port Label", 18, &P::GetToPortLabelStr, Grid_Blue},
    };
}

} // namespace

TOSPForm::TOSPForm(TSession& session)
    : TNodePage(session, {enOSP, CableColumns(), ptOSP, PortColumns(session), soManyColumns})
{
    AddNodeItems({{"act_CableAdd", "Add Optic Cable", "add", "Add a new cable"},
                  {"act_CableEdit", "Edit Optic Cable", "edit", "Edit the selected cable"},
                  {"act_CableDelete", "Delete Optic Cable", "delete", "Delete the selected cable"},
                  TOSPCableAdd::Execute,
                  TCableEditDelete::Execute});
    AddDialogAction(pum_Cable, {"act_CableLabels", "Print OSP Cable Labels", "print"},
                    [this] { return Tfrm_PrintOSPLabelsSelect::Execute(Session, NodeGetSelectedNodes()); });
    pum_Cable->addSeparator();
    AddRefreshItem();

    pum_Ports->AddBatchItems({beTermination, beRack, beSB, beCDFVR, beDirection, beRemoteStac, beNotes});
    pum_Ports->AddPatchItems(true);
    AddTailLabelsItem(pum_Ports, "act_Patch_PrintLabels", "Print Patch Tail Labels", pptOSP);
    pum_Ports->addSeparator();
    pum_Ports->AddBatchItems({beTraffic});
}

void TOSPForm::PortsShown(const TPortArray&)
{
    UpdateHeaderCaptions(vstPorts->FirstShown(), cSBColumn, cCDFVRColumn);
}

void TOSPForm::OpenPortMenu(const QPoint& position, int)
{
    if (TPortArray ports = PortGetSelectedPorts(); !ports.empty())
        pum_Ports->Open(position, std::move(ports));
}

} // namespace quorrel
