// Adds, edits or deletes a traffic.
#pragma once

#include "ui/session.h"
#include "ui/widgets/dialog.h"

namespace quorrel {

class Tfrm_Traffic_AddEditDelete : public TRecordDialog {
    Q_OBJECT

public:
    static TModalResult Execute(TSession& session, TDialogMode mode, const TOrmTraffic& traffic);
    static TModalResult Add(TSession& session)
    {
        // The row starts with the site's ID alone, so a site must be loaded; AddNewRecordAction
        // checks that the ID is above 0. The temporary row lives until the modal run is over.
        return Execute(session, dmAdd, {.SiteID = session.SiteData.SiteID()});
    }

private:
    Tfrm_Traffic_AddEditDelete(TSession& session, TDialogMode mode, const TOrmTraffic& traffic);

    bool Validate() override;
    bool DoUpdate() override;

    TSession& FSession;
    // A copy, so that the entries do not touch the caller's row.
    TOrmTraffic FTraffic;
    QLineEdit* const edt_TrafficName = NewEdit("edt_TrafficName", ecUppercase);
    QLineEdit* const edt_CircuitName = NewEdit("edt_CircuitName", ecUppercase);
    QPlainTextEdit* const mmo_Notes = NewMemo("mmo_Notes");
};

} // namespace quorrel
