// Patches one or two ports to the targets that the user picks, and gives the patches a traffic.
#pragma once

#include "editing/patch_plans.h"
#include "ui/patch/target_tree.h"
#include "ui/traffic/traffic_combo.h"
#include "ui/widgets/dialog.h"

#include <QCheckBox>

namespace quorrel {

class TPatch_Add : public TDialog {
    Q_OBJECT

public:
    /// It may load the site again, even when it returns mrCancel.
    static TModalResult Execute(TSession& session, const TPortArray& ports);

private:
    TPatch_Add(TSession& session, const TPortArray& ports);

    QWidget* NewPreview();
    /// The ports and their targets as they stand in the tree, before any swap.
    TPatchChoice FindPatchRecPorts() const;
    void UpdatePatchLabels();
    void AddTraffic();
    bool DoUpdate() override;

    TSession& FSession;
    // IDs, because "Add Traffic" loads the site again.
    const TID FFromAID;
    const TID FFromBID;
    TID FTrafficID = 0;

    TTargetTree* const FTargets = new TTargetTree(FSession, "vstPatchAdd");
    TTrafficCombo* const vyxcb_Traffic = new TTrafficCombo("vyxcb_Traffic");
    QLabel* const lbl_SelectTraffic = NewLabel("lbl_SelectTraffic");
    QLabel* const lbl_FromPortA = NewLabel("lbl_FromPortA");
    QLabel* const lbl_FromPortB = NewLabel("lbl_FromPortB");
    QLabel* const lbl_ToPortA = NewLabel("lbl_ToPortA");
    QLabel* const lbl_ToPortB = NewLabel("lbl_ToPortB");
    QCheckBox* const cb_SwapPair = NewControl<QCheckBox>("cb_SwapPair", "Swap Pair");
};

} // namespace quorrel
