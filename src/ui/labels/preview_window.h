// Shows the labels of a report, and prints them.
#pragma once

#include "ui/labels/label_view.h"
#include "ui/widgets/dialog.h"

class QToolBar;

namespace quorrel {

class TLabelPreview : public TModalWindow {
    Q_OBJECT

public:
    /// Returns when the user closes the window.
    static void Execute(IPrompts& prompts, const TLabelReport& report);

private:
    TLabelPreview(IPrompts& prompts, const TLabelReport& report);

    QToolBar* NewToolBar();
    void Print();

    const TLabelPages FPages;
    TLabelView* const pnl_Labels;
    QLabel* const lbl_Zoom = NewLabel("lbl_Zoom");
};

} // namespace quorrel
