/*
 * Shows IFC cables and their ports, with two ports to a row: the OSP port that the list holds, and
 * the EQU port that its EquPort points to. Columns and menus for the EQU side follow that pointer.
 * The clicked column decides which side a menu acts on, so the column constants have to agree with
 * the order in which PortColumns adds its columns. The captions of two columns on each side follow
 * the first port shown.
 */
#include "ui/ifc/ifc_page.h"

#include "ui/ifc/ifc_cable_add_dialog.h"
#include "ui/labels/select_dialogs.h"
#include "ui/nodes/cable_edit_dialog.h"

namespace quorrel {
namespace {

using P = TOrmPort;
using TGetter = TListColumn<P>::TGetter;

// After the fibre number, each side has the same run of columns.
constexpr int cColumnsPerSide = 9;
constexpr int cFirstOspColumn = 1;
// This makes 10: the OSP side takes columns 1 to 9, the EQU side 10 to 18, and the details start
// at 19.
constexpr int cFirstEquColumn = cFirstOspColumn + cColumnsPerSide;
// Places of "Shelf" and "Draw" within a side's run, counted from 0. They have to change if columns
// are put in before them.
constexpr int cSBOffset = 2;
constexpr int cCDFVROffset = 3;

// Turns a getter for a port into one for its EQU port. Without such a port the cell stays empty.
TGetter Equ(TGetter getter)
{
    return [getter = std::move(getter)](const P& port) { return port.EquPort ? getter(*port.EquPort) : TValue(); };
}

TListColumns<P> PortColumns(const TSession& session)
{
    // Written once and added twice below. The array size ties the run to cColumnsPerSide, so one
    // entry too many does not compile.
    const TListColumn<P> side[cColumnsPerSide] = {
        {"Shelf Type", 0, &P::GetShelfTypeStr},
        {"Rack", 8, &P::Rack},
        {"Shelf", 7, &P::SB},
        {"Draw", 10, &P::CDFVR},
        {"Position", 0, &P::PortPos},
        {"Term Type", 0, &P::GetTermType},
        {"Traffic", 22, &P::GetTrafficStr},
        {"Patched To", 40, &P::GetToPortPatchLabelStr},
        {"Notes", 10, &P::Notes},
    };
    // Keeps a reference to the session, which therefore has to outlive the list. A port without
    // traffic shows no system.
    const auto system = [&session](const P& port) { return port.Traffic ? port.GetSystemNameStr(session.Site()) : ""; };
    const TListColumn<P> details[] = {
        {"System", 22, system},
        {"Created On (OSP)", 15, CreatedOnStr},
        {"Created By (OSP)", 0, &P::CreatedBy},
        {"Edited On (OSP)", 15, EditedOnStr},
        {"Edited By (OSP)", 0, &P::EditedBy},
        {"ID (OSP)", 0, &P::ID},
        {"Port Label (OSP)", 18, &P::GetPortLabelStr},
        {"To Port Label (OSP)", 28, &P::GetPatchLabelStr},
        {"Patched To ID (OSP)", 0, &P::GetToPortIDStr},
        {"Traffic ID (OSP)", 0, &P::GetTrafficIDStr},
        {"Created On (EQU)", 15, Equ(CreatedOnStr)},
        {"Created By (EQU)", 0, Equ(&P::CreatedBy)},
        {"Edited On (EQU)", 15, Equ(EditedOnStr)},
        {"Edited By (EQU)", 0, Equ(&P::EditedBy)},
        {"ID (EQU)", 0, Equ(&P::ID)},
        {"Port Label (EQU)", 18, Equ(&P::GetPortLabelStr)},
        {"To Port Label (EQU)", 28, Equ(&P::GetPatchLabelStr)},
        {"Patched To ID (EQU)", 0, Equ(&P::GetToPortIDStr)},
        {"Traffic ID (EQU)", 0, Equ(&P::GetToPortTrafficIDStr)},
        {"Node ID", 0, &P::NodeID},
        {"Site ID", 0, &P::SiteID},
    };

    TListColumns<P> columns{{"Fiber No", 0, &P::PortNo, Grid_Grey}};
    for (const auto& column : side)
        columns.push_back({column.Header, column.Width, column.Shows, Grid_Green});
    // The same run again, now read through EquPort, so both sides stay alike column by column.
    for (const auto& column : side)
        columns.push_back({column.Header, column.Width, Equ(column.Shows), Grid_Red});
    for (const auto& column : details)
        columns.push_back({column.Header, column.Width, column.Shows, Grid_Blue});
    return columns;
}

} // namespace

TIFCForm::TIFCForm(TSession& session)
    : TNodePage(session, {enIFC, CableColumns(), ptIFC_OSP, PortColumns(session), soNone})
{
    Body->addWidget(StatusBar1);
    AddNodeItems({{"act_CableAdd", "Add IFC Cable", "add", "Add a new cable"},
                  {"act_CableEdit", "Edit IFC Cable", "edit", "Edit the selected cable"},
                  {"act_CableDelete", "Delete IFC Cable", "delete", "Delete the selected cable"},
                  TIFCCableAdd::Execute,
                  TCableEditDelete::Execute});
    // The selection is fetched when the item is chosen, not when the menu is built.
    AddAction(pum_Cable, Session.Prompts, {"act_CableLabels", "Print IFC Cable Labels", "print"},
              [this] { TIFCLabelsSelect::Execute(Session, NodeGetSelectedNodes()); });
    pum_Cable->addSeparator();
    AddRefreshItem();
}

TPortMenu* TIFCForm::NewSideMenu(const QString& name, const QString& side, TPrintPortType printType)
{
    auto* menu = new TPortMenu(name, Session, this);
    // A disabled item serves as the menu's heading.
    menu->addAction("-- " + side + " Side --")->setEnabled(false);
    // Custom port, sub-shelf and delete are not offered here; traffic comes after the patch items.
    menu->AddBatchItems({beTermination, beRack, beSB, beCDFVR, beDirection, beRemoteStac, beNotes});
    menu->AddPatchItems(true);
    menu->AddBatchItems({beTraffic});
    menu->addSeparator();
    AddTailLabelsItem(menu, "act_Patch_PrintLabels", "Print " + side + " Side Tail Labels", printType);
    AddTailLabelsItem(menu, "act_Patch_PrintLabelsBoth", "Print Both Sides Tail Labels", pptBOTH);
    return menu;
}

void TIFCForm::PortsShown(const TPortArray& ports)
{
    StatusBar1->showMessage(QString("Ports = %1").arg(ports.size()));
    // The captions below come from the first port, so an empty list keeps the ones it had.
    if (ports.empty())
        return;
    // Columns 3 and 4 for the OSP side, then 12 and 13 for the EQU side.
    UpdateHeaderCaptions(ports.front(), cFirstOspColumn + cSBOffset, cFirstOspColumn + cCDFVROffset);
    UpdateHeaderCaptions(ports.front()->EquPort, cFirstEquColumn + cSBOffset, cFirstEquColumn + cCDFVROffset);
}

void TIFCForm::OpenPortMenu(const QPoint& position, int column)
{
    // The fibre number and the details belong to neither side, so column 0 and those from 19 on
    // open no menu.
    if (column < cFirstOspColumn || column >= cFirstEquColumn + cColumnsPerSide)
        return;
    const bool ospSide = column < cFirstEquColumn;
    // An empty selection opens nothing. On the EQU side the list is also empty after a mismatch,
    // which the user has been told about by then.
    if (TPortArray ports = ospSide ? PortGetSelectedPorts() : GetSelectedEquPorts(); !ports.empty())
        (ospSide ? pum_IFC_OS_Ports : pum_IFC_EQ_Ports)->Open(position, std::move(ports));
}

TPortArray TIFCForm::GetSelectedEquPorts() const
{
    TPortArray ports = PortGetSelectedPorts();
    // The loop variable refers to the array's own entry, so each OSP port is replaced in place by
    // its partner and the order is kept.
    for (const TOrmPort*& port : ports) {
        port = port->EquPort;
        if (!port) {
            Session.Prompts.ShowMessage("Port<-->Equ Port Mismatch. List cleared.");
            // One port without a partner drops the whole selection, so an edit never reaches just
            // a part of what was selected.
            return {};
        }
    }
    return ports;
}

} // namespace quorrel
