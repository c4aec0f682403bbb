#include "ui/nodes/port_menu.h"

#include "ui/patch/patch_add_dialog.h"
#include "ui/patch/patch_confirm_dialogs.h"
#include "ui/patch/patch_move_dialog.h"

#include <map>
#include <utility>

namespace quorrel {
namespace {

bool Any(const TPortArray& ports)
{
    return !ports.empty();
}

bool Two(const TPortArray& ports)
{
    return ports.size() == 2;
}

bool OneOrTwo(const TPortArray& ports)
{
    return ports.size() == 1 || Two(ports);
}

bool AnyPatched(const TPortArray& ports)
{
    return std::ranges::any_of(ports, &TOrmPort::IsPatched);
}

template <TPortMenu::TRule Count>
bool AndPatched(const TPortArray& ports)
{
    return Count(ports) && AnyPatched(ports);
}

TActionInfo BatchItem(TBatchEdit edit)
{
    // clang-format off
    const std::map<TBatchEdit, TActionInfo> items = {
        {beTermination, {"act_Ports_Batch_TermType", "Termination", {}, "Chenge the termination type for the selected ports."}},
        {beRack,        {"act_Ports_Batch_Rack", "Rack", {}, "Chenge the rack location for the selected ports."}},
        {beSB,          {"act_Ports_Batch_SB", "SB"}},
        {beSubShelf,    {"act_Ports_Batch_SubShelf", "Sub-Shelf"}},
        {beCDFVR,       {"act_Ports_Batch_CDFVR", "CDFVR"}},
        {beDirection,   {"act_Ports_Batch_Direction", "Direction", {}, "Change the direction of the selected ports"}},
        {beRemoteStac,  {"act_Ports_Batch_RemoteSTAC", "Remote STAC", {}, "Change the remote STAC and distance of the selected ports"}},
        {beNotes,       {"act_Ports_Batch_Notes", "Notes"}},
        {beCustomPort,  {"act_Ports_Batch_CustPort", "Custom Port"}},
        {beTraffic,     {"act_Ports_Batch_Traffic", "Change Traffic", "traffic", "Change the traffic for the selected ports that have traffic"}},
        {beDelete,      {"act_Ports_Delete", "Delete Port/s", "delete"}},
    };
    // clang-format on
    return items.at(edit);
}

} // namespace

TPortMenu::TPortMenu(const QString& name, TSession& session, QWidget* parent) : QMenu(parent), FSession(session)
{
    setObjectName(name);
    setToolTipsVisible(true);
}

QAction* TPortMenu::AddItem(const TActionInfo& info, TOpenDialog dialog, TRule enabled)
{
    QAction* action = AddAction(this, FSession.Prompts, info, [this, dialog = std::move(dialog)] {
        if (NeedsReload(dialog(FSession, std::exchange(FPorts, {}))))
            FSession.RefreshAll();
    });
    if (enabled)
        FRules.emplace_back(action, enabled);
    return action;
}

void TPortMenu::AddBatchItems(std::initializer_list<TBatchEdit> edits)
{
    for (const TBatchEdit edit : edits) {
        QAction* item = AddItem(BatchItem(edit), std::bind_front(TBatch_Port::Execute, edit),
                                edit == beTraffic ? SameTraffic : Any);
        if (edit == beSB)
            FSBItem = item;
        else if (edit == beCDFVR)
            FCDFVRItem = item;
    }
}

void TPortMenu::AddPatchItems(bool onlyPatched)
{
    addSeparator();
    AddItem({"act_Patch_Add", "Patch Add", "patch", "Add 1 or 2 patches to the currently selected ports."},
            TPatch_Add::Execute, OneOrTwo);
    AddItem({"act_Patch_Move", "Patch Move", "move", "Move 1 or 2 selected patches"}, TPatch_Move::Execute,
            onlyPatched ? AndPatched<OneOrTwo> : OneOrTwo);
    AddItem({"act_Patch_Swap", "Patch Swap", "swap", "Swap the 2 selected patches"}, TPatchSwap::Execute,
            onlyPatched ? AndPatched<Two> : Two);
    AddItem({"act_Patch_Delete", "Patch Delete", "delete", "Delete selected patch/es (one or more)"},
            TPatchDelete::Execute, AnyPatched);
    addSeparator();
}

void TPortMenu::Open(const QPoint& position, TPortArray ports)
{
    FPorts = std::move(ports);
    for (const auto& [action, enabled] : FRules)
        action->setEnabled(enabled(FPorts));
    if (!FPorts.empty()) {
        FSBItem->setText(ToQString(FPorts.front()->CaptionSB()));
        FCDFVRItem->setText(ToQString(FPorts.front()->CaptionCDFVR()));
        FCDFVRItem->setVisible(FCDFVRItem->text() != "NA");
    }
    popup(position);
}

} // namespace quorrel
