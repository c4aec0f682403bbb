/*
 * Loads the sites into a filtered list and hands back the ID of the chosen one. Execute fills the
 * list before the dialog is shown, the check box fills it again, and DoUpdate stores the choice in
 * FSiteID for Execute to copy out.
 */
#include "ui/sites/site_select_dialog.h"

namespace quorrel {

TModalResult TSite_Select_VST::Execute(TSession& session, TID& siteID)
{
    TSite_Select_VST dialog(session);
    dialog.LoadSites();
    const TModalResult result = dialog.ShowModal();
    if (result == mrOK)
        siteID = dialog.FSiteID;
    return result;
}

TSite_Select_VST::TSite_Select_VST(TSession& session)
    : TDialog(session.Prompts, "Select Site"), FSession(session),
      VST(new TRecordList<TOrmSite>(
          Prompts,
          {.Name = "VST", .Sorting = soOneColumn, .SortColumn = 1, .RightClickSelects = false, .StretchLast = true},
          {{"ID", 7, &TOrmSite::ID}, {"STAC", 12, &TOrmSite::SiteSTAC}, {"Site Name", 0, &TOrmSite::SiteName}}))
{
    VST->CenterHeader(0);
    cbx_SiteFilter->setToolTip("Show all sites or just sites with data");
    Content->addWidget(pnl_Filter);
    Content->addWidget(VST, 1);
    Content->addWidget(cbx_SiteFilter);
    Body->addWidget(StatusBar1);
    SetSizeInText(66, 30);

    connect(cbx_SiteFilter, &QCheckBox::toggled, this, Prompts.Guarded([this] { LoadSites(); }));
    connect(VST, &TListView::RowActivated, btn_Ok, &QPushButton::click);
    // A row that is still selected is kept; only without one is the first row selected.
    connect(pnl_Filter, &TFilterBar::Applied, this, [this] {
        if (!VST->FirstSelected())
            VST->SelectFirst();
    });
}

void TSite_Select_VST::LoadSites()
{
    // The old rows go before the call, so a failure leaves an empty list and not sites that no
    // longer match the check box.
    VST->Clear();
    FSites.clear();
    StatusBar1->showMessage("Sites = 0"); // Stays when the call fails.

    TSiteSelectArray sites;
    // The flag is the reverse of the box: unticked passes true, for sites with data only.
    FSession.Client.SiteService().ListSelect(!cbx_SiteFilter->isChecked(), sites);
    for (const TSiteSelect& site : sites)
        FSites.push_back({{.ID = site.ID}, site.SiteSTAC, site.SiteName});
    VST->SetRows(FSites);
    pnl_Filter->Apply();
    StatusBar1->showMessage(QString("Sites = %1").arg(FSites.size()));
}

bool TSite_Select_VST::DoUpdate()
{
    FSiteID = VST->Bookmark(&TOrmSite::ID);
    return Check(FSiteID != 0, "Please select a site");
}

} // namespace quorrel
