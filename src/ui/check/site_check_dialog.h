// Checks the loaded site and shows the findings as a tree. It reads nothing from the server, and changes nothing.
#pragma once

#include "editing/site_check.h"
#include "ui/session.h"
#include "ui/widgets/dialog.h"
#include "ui/widgets/record_list.h"

namespace quorrel {

class Tfrm_Site_CheckErrors : public TModalWindow {
    Q_OBJECT

public:
    static TModalResult Execute(TSession& session);

private:
    /// A section or a category, which has a level, or else a finding. The texts are those of FInfoList.
    struct TRow {
        std::string_view Check;
        std::string_view Info;
        std::string_view Hint;
        std::optional<TFaultLevel> Level;
    };

    explicit Tfrm_Site_CheckErrors(TSession& session);

    void Start();
    void FillVST();

    TSession& FSession;
    TInfoList FInfoList;
    std::vector<TRow> FRows;
    TRecordList<TRow>* const vstErrors;
    QPushButton* const btn_CopyText = NewButton("btn_CopyText", "Copy");
};

} // namespace quorrel
