// Adds, edits or deletes a site. A delete takes the site's own row only.
#pragma once

#include "ui/session.h"
#include "ui/widgets/dialog.h"

namespace quorrel {

class Tfrm_Site_AddEditDelete : public TRecordDialog {
    Q_OBJECT

public:
    static TModalResult Execute(TSession& session, TDialogMode mode, const TOrmSite& site);
    static TModalResult Add(TSession& session) { return Execute(session, dmAdd, {}); }

private:
    Tfrm_Site_AddEditDelete(TSession& session, TDialogMode mode, const TOrmSite& site);

    bool Validate() override;
    bool DoUpdate() override;

    TSession& FSession;
    TOrmSite FSite;
    QLineEdit* const edt_SiteStac = NewEdit("edt_SiteStac", ecUppercase);
    QLineEdit* const edt_SiteName = NewEdit("edt_SiteName");
    QPlainTextEdit* const mmo_Notes = NewMemo("mmo_Notes");
};

} // namespace quorrel
