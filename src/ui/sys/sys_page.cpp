/*
 * Builds the page that lists the site's systems and the ports of the current one. The column
 * tables tell the two lists of TNodePage what to show, and the constructor fills the node and port
 * menus. The items that add ports open a dialog for the system selected at that moment. The batch
 * and patch items belong to TPortMenu, which is given the selected ports each time it opens.
 */
#include "ui/sys/sys_page.h"

#include "ui/sys/splitter_ports_dialog.h"
#include "ui/sys/system_dialog.h"
#include "ui/sys/system_ports_dialog.h"

namespace quorrel {
namespace {

// This and the next constant are indexes into PortColumns(), counted from 0: System 0, Rack 1,
// Shelf 2, Sub Shelf 3, Card 4. A column put in ahead of Shelf shifts both, and one between Shelf
// and Card shifts cCDFVRColumn.
constexpr int cSBColumn = 2;
constexpr int cCDFVRColumn = 4;

TListColumns<TOrmNode> SystemColumns()
{
    using N = TOrmNode;
    return {
        {"System", 16, &N::NodeType},     {"Element Name", 28, &N::NodeName}, {"Element No", 0, &N::NodeNo},
        {"Stac A", 0, &N::StacA},         {"Stac B", 0, &N::StacB},           {"Notes", 24, &N::Notes},
        {"Created On", 15, CreatedOnStr}, {"Created By", 0, &N::CreatedBy},   {"Edited On", 15, EditedOnStr},
        {"Edited By", 0, &N::EditedBy},   {"Site ID", 0, &N::SiteID},         {"ID", 6, &N::ID},
        {"Node", 0, &N::GetNodeStr},
    };
}

// The colours mark groups of neighbouring columns: after the grey System column the position is
// green, direction and termination are red, and the rest is blue.
TListColumns<TOrmPort> PortColumns()
{
    using P = TOrmPort;
    return {
        {"System", 14, &P::RSST, Grid_Grey},
        {"Rack", 8, &P::Rack, Grid_Green},
        {"Shelf", 0, &P::SB, Grid_Green},
        {"Sub Shelf", 0, &P::SubShelf, Grid_Green},
        {"Card", 0, &P::CDFVR, Grid_Green},
        {"Port", 0, &P::PortPos, Grid_Green},
        {"Direction", 0, &P::GetPortDirStr, Grid_Red},
        {"Term Type", 0, &P::GetTermType, Grid_Red},
        {"Custom Port", 18, &P::CustPort, Grid_Blue},
        {"Traffic", 24, &P::GetTrafficStr, Grid_Blue},
        {"Patched To", 46, &P::GetToPortPatchLabelStr, Grid_Blue},
        {"To Port Label", 18, &P::GetToPortLabelStr, Grid_Blue},
        {"Notes", 24, &P::Notes, Grid_Blue},
        {"Created On", 15, CreatedOnStr, Grid_Blue},
        {"Created By", 0, &P::CreatedBy, Grid_Blue},
        {"Edited On", 15, EditedOnStr, Grid_Blue},
        {"Edited By", 0, &P::EditedBy, Grid_Blue},
        {"ID", 8, &P::ID, Grid_Blue},
        {"Node ID", 0, &P::NodeID, Grid_Blue},
        {"To Port ID", 0, &P::GetToPortIDStr, Grid_Blue},
        {"Traffic ID", 0, &P::GetTrafficIDStr, Grid_Blue},
        {"Site ID", 0, &P::SiteID, Grid_Blue},
        {"Port Label", 20, &P::GetPortLabelStr, Grid_Blue},
        {"Patch Label", 40, &P::GetPatchLabelStr, Grid_Blue},
    };
}

} // namespace

TSYSForm::TSYSForm(TSession& session) : TNodePage(session, {enSYS, SystemColumns(), ptSYS, PortColumns(), soNone})
{
    AddNodeItems({{"act_NodeAdd", "Add System", "add"},
                  {"act_NodeEdit", "Edit System", "edit"},
                  {"act_NodeDelete", "Delete System", "delete"},
                  TSYSNodeAddEditDelete::Add,
                  TSYSNodeAddEditDelete::Execute});
    AddRefreshItem();

    // The selection is read when the item is clicked, not when the menu is built. If
    // GetSelectedNode gives null, Execute answers mrAbort and no dialog opens.
    AddDialogAction(pum_Ports, {"act_Ports_Add", "Add Ports/s", "add"},
                    [this] { return TSYSPortsAdd::Execute(Session, GetSelectedNode()); });
    pum_Ports->AddBatchItems({beDelete});
    pum_Ports->addSeparator();
    AddDialogAction(pum_Ports, {"act_Ports_Add_Splitter", "Add Splitter Ports", "splitter"},
                    [this] { return TSYSPortsAdd_Splitter::Execute(Session, GetSelectedNode()); });
    pum_Ports->addSeparator();
    pum_Ports->AddBatchItems(
        {beTermination, beRack, beSB, beSubShelf, beCDFVR, beDirection, beRemoteStac, beCustomPort});
    pum_Ports->AddPatchItems(false);
    pum_Ports->AddBatchItems({beTraffic});
}

void TSYSForm::PortsShown(const TPortArray&)
{
    // Goes by the first port that the list itself reports as shown, and not by the array passed
    // in.
    UpdateHeaderCaptions(vstPorts->FirstShown(), cSBColumn, cCDFVRColumn);
}

void TSYSForm::OpenPortMenu(const QPoint& position, int)
{
    // The column plays no part here; the selection is read afresh on each opening.
    pum_Ports->Open(position, PortGetSelectedPorts());
}

} // namespace quorrel
