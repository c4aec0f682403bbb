// Moves the patch ends on one or two ports to the targets that the user picks.
#pragma once

#include "editing/patch_plans.h"
#include "ui/patch/target_tree.h"
#include "ui/widgets/dialog.h"

#include <QCheckBox>

namespace quorrel {

class TPatch_Move : public TDialog {
    Q_OBJECT

public:
    static TModalResult Execute(TSession& session, const TPortArray& ports);

private:
    TPatch_Move(TSession& session, const TPortArray& ports);

    void SelectPatches();
    bool DoUpdate() override;

    TSession& FSession;
    TPatchChoice FPatchRec;
    TTargetTree* const FTargets = new TTargetTree(FSession, "vstPatchMove");
    QLabel* const lbl_ToPortA = NewLabel("lbl_ToPortA");
    QLabel* const lbl_ToPortB = NewLabel("lbl_ToPortB");
    QCheckBox* const cb_Swap = NewControl<QCheckBox>("cb_Swap", "Swap");
};

} // namespace quorrel
