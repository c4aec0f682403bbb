#include "ui/patch/patch_move_dialog.h"

#include "editing/patch_pairing.h"

namespace quorrel {
namespace {

QGroupBox* NewStack(const QString& caption, std::initializer_list<QWidget*> lines)
{
    auto* layout = new QVBoxLayout;
    for (QWidget* line : lines)
        layout->addWidget(line);
    return NewGroup(caption, layout);
}

} // namespace

TModalResult TPatch_Move::Execute(TSession& session, const TPortArray& ports)
{
    return ports.empty() ? mrAbort : TPatch_Move(session, ports).ShowModal();
}

TPatch_Move::TPatch_Move(TSession& session, const TPortArray& ports)
    : TDialog(session.Prompts, "Add Patches"),
      FSession(session), FPatchRec{ports[0], ports.size() > 1 ? ports[1] : nullptr}
{
    Content->addLayout(FTargets->NewFilterButtons());
    Content->addWidget(
        NewStack(" Current Position to move FROM", {NewLabel("lbl_FromPortA", SourceText(FPatchRec.FromA)),
                                                    NewLabel("lbl_FromPortB", SourceText(FPatchRec.FromB))}));
    Content->addWidget(FTargets, 1);
    Content->addWidget(NewStack("Position to move TO", {lbl_ToPortA, lbl_ToPortB, cb_Swap}));
    SetSizeInText(165, 62);

    connect(FTargets, &TTargetTree::TargetsChanged, this, &TPatch_Move::SelectPatches);
    connect(cb_Swap, &QCheckBox::toggled, this, &TPatch_Move::SelectPatches);
}

void TPatch_Move::SelectPatches()
{
    const TTargetTree::TTargets targets = FTargets->Targets();
    const TPatchChoice picked{FPatchRec.FromA, FPatchRec.FromB, targets.First, targets.Second};
    FPatchRec = PairedForMove(picked, cb_Swap->isChecked(), targets.SelectedRows);
    if (targets.IsChoice()) {
        lbl_ToPortA->setText(TargetText(FPatchRec.ToA));
        lbl_ToPortB->setText(TargetText(FPatchRec.ToB));
    }
}

bool TPatch_Move::DoUpdate()
{
    return Written(FSession.Send(PlanPatchMove(FPatchRec)), "Error moving patches");
}

} // namespace quorrel
