/*
 * Lists the site's traffic with a filter bar, a count and a menu for adding, editing and deleting.
 * RefreshData takes the rows from the loaded site, and the dialogs behind the menu can cause that
 * site to be loaded again. SetActionStates fits Edit and Delete to the selected row, so it runs
 * before the menu pops up and before a row's activation triggers Edit.
 */
#include "ui/traffic/traffic_page.h"

#include "ui/traffic/traffic_dialog.h"
#include "ui/traffic/traffic_series_dialog.h"

namespace quorrel {
namespace {

// The list's constructor also gets an order of these nine indexes, with ID, 0, next to last; a
// column put in here shifts the indexes used there.
TListColumns<TOrmTraffic> Columns()
{
    using T = TOrmTraffic;
    return {
        {"ID", 7, &T::ID},
        {"Traffic Name", 30, &T::TrafficName},
        {"Circuit Name", 30, &T::CircuitName},
        {"Patch Count", 0, &T::PatchCount},
        {"Notes", 30, &T::Notes},
        {"Created On", 15, CreatedOnStr, {}, &T::CreatedOn},
        {"Created By", 0, &T::CreatedBy},
        {"Edited On", 15, EditedOnStr, {}, &T::EditedOn},
        {"Edited By", 0, &T::EditedBy},
    };
}

} // namespace

TTrafficForm::TTrafficForm(TSession& session)
    : TRecordPage(session),
      vstTraffic(new TRecordList(session.Prompts, ListOptions("vstTraffic", "Node Records", soManyColumns, false),
                                 Columns(), {1, 2, 3, 4, 5, 6, 7, 0, 8}))
{
    // Green marks traffic with patches, red traffic without.
    vstTraffic->RowColor = [](const TOrmTraffic& traffic) { return traffic.PatchCount != 0 ? Grid_Green : Grid_Red; };
    Body->addWidget(new TFilterBar(vstTraffic));
    Body->addWidget(vstTraffic, 1);
    Body->addWidget(StatusBar1);

    AddNewRecordAction(pum_Traffic, {"act_Add", "&Add", "add"}, Tfrm_Traffic_AddEditDelete::Add);
    act_Edit = AddDialogAction(pum_Traffic, {"act_Edit", "&Edit", "edit"}, [this] { return ChangeSelected(dmEdit); });
    act_Delete =
        AddDialogAction(pum_Traffic, {"act_Delete", "&Delete", "delete"}, [this] { return ChangeSelected(dmDelete); });
    pum_Traffic->addSeparator();
    AddNewRecordAction(pum_Traffic, {"act_AddSeries", "Add Series", "series"}, TTrafficAddSeries::Execute);

    connect(vstTraffic, &TListView::PopupRequested, this, [this](const QPoint& position) {
        SetActionStates();
        pum_Traffic->popup(position);
    });
    connect(vstTraffic, &TListView::RowActivated, this, [this] {
        // Edit may still be disabled from an earlier state, and trigger() on a disabled action
        // does nothing.
        SetActionStates();
        act_Edit->trigger();
    });
}

void TTrafficForm::RefreshData()
{
    const std::vector<TOrmTraffic>& traffic = Session.Site().ListTraffic();
    vstTraffic->SetRows(traffic);
    // Needs the new rows in place, as it looks for the saved ID among them.
    vstTraffic->GoToBookmark(&TOrm::ID, NodeBookmark);
    StatusBar1->showMessage(QString("Traffic Records = %1").arg(traffic.size()));
}

void TTrafficForm::SetActionStates()
{
    const TOrmTraffic* traffic = vstTraffic->FirstSelected();
    act_Edit->setEnabled(traffic != nullptr);
    // Only unpatched traffic can be deleted: with a PatchCount of 2, Edit is on and Delete is off.
    act_Delete->setEnabled(traffic && traffic->PatchCount < 1);
}

TModalResult TTrafficForm::ChangeSelected(TDialogMode mode)
{
    // Read again at the click; without a selected row the result is mrAbort and no dialog opens.
    const TOrmTraffic* traffic = vstTraffic->FirstSelected();
    return traffic ? Tfrm_Traffic_AddEditDelete::Execute(Session, mode, *traffic) : mrAbort;
}

} // namespace quorrel
