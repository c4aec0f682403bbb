// The patches of the site, one row for each. They are made and changed from the node pages.
#pragma once

#include "editing/patch_list.h"
#include "ui/record_page.h"
#include "ui/widgets/filter_bar.h"
#include "ui/widgets/record_list.h"

namespace quorrel {

class TPatchForm : public TRecordPage {
    Q_OBJECT

public:
    explicit TPatchForm(TSession& session);

    void NodeBookmarkSave() override { NodeBookmark = vstPatch->Bookmark(&TPatchRec::ToID); }
    void RefreshData() override;

private:
    /// Both ends of each selected patch, as far as they are in the site.
    TPortArray GetSelectedPorts() const;
    void CopyToClipboard() const;

    std::vector<TPatchRec> FListPatches;
    TRecordList<TPatchRec>* const vstPatch;
    QStatusBar* const StatusBar1 = NewStatusBar();
    QMenu* const pum_Patch = NewPopupMenu("pum_Patch", this);
};

} // namespace quorrel
