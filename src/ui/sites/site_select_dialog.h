// Lets the user choose the site that the main window shows.
#pragma once

#include "ui/session.h"
#include "ui/widgets/dialog.h"
#include "ui/widgets/filter_bar.h"
#include "ui/widgets/record_list.h"

#include <QCheckBox>

namespace quorrel {

class TSite_Select_VST : public TDialog {
    Q_OBJECT

public:
    /// Changes `siteID` only when it returns mrOK.
    static TModalResult Execute(TSession& session, TID& siteID);

private:
    explicit TSite_Select_VST(TSession& session);

    void LoadSites();
    bool DoUpdate() override;

    TSession& FSession;
    std::vector<TOrmSite> FSites; ///< With ID, STAC and name only.
    TID FSiteID = 0;
    TRecordList<TOrmSite>* const VST;
    TFilterBar* const pnl_Filter = new TFilterBar(VST);
    QCheckBox* const cbx_SiteFilter = NewControl<QCheckBox>("cbx_SiteFilter", " Show all sites");
    QStatusBar* const StatusBar1 = NewStatusBar();
};

} // namespace quorrel
