// The traffic of the site: green where a port carries it, red where none does.
#pragma once

#include "ui/record_page.h"
#include "ui/widgets/filter_bar.h"
#include "ui/widgets/record_list.h"

namespace quorrel {

class TTrafficForm : public TRecordPage {
    Q_OBJECT

public:
    explicit TTrafficForm(TSession& session);

    void NodeBookmarkSave() override { NodeBookmark = vstTraffic->Bookmark(&TOrm::ID); }
    void RefreshData() override;

private:
    TModalResult ChangeSelected(TDialogMode mode);
    void SetActionStates();

    TRecordList<TOrmTraffic>* const vstTraffic;
    QStatusBar* const StatusBar1 = NewStatusBar();
    QMenu* const pum_Traffic = NewPopupMenu("pum_Traffic", this);
    QAction* act_Edit = nullptr;
    QAction* act_Delete = nullptr;
};

} // namespace quorrel
