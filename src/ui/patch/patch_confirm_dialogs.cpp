#include "ui/patch/patch_confirm_dialogs.h"

#include "editing/patch_plans.h"
#include "editing/port_edits.h"
#include "ui/batch/port_fields.h"
#include "ui/patch/target_tree.h"

namespace quorrel {
namespace {

class TConfirmBatch : public TDialog {
public:
    TConfirmBatch(TSession& session, const QString& caption, std::initializer_list<QWidget*> content,
                  std::function<TBatch()> plan, QString failure)
        : TDialog(session.Prompts, caption), FSession(session), FPlan(std::move(plan)), FFailure(std::move(failure))
    {
        for (QWidget* widget : content)
            Content->addWidget(widget);
        SetSizeInText(56, 0);
    }

private:
    bool DoUpdate() override { return Written(FSession.Send(FPlan()), FFailure); }

    TSession& FSession;
    const std::function<TBatch()> FPlan;
    const QString FFailure;
};

} // namespace

TModalResult TPatchSwap::Execute(TSession& session, const TPortArray& ports)
{
    if (ports.size() != 2) {
        session.Prompts.ShowMessage("Number of ports must be 2");
        return mrAbort;
    }
    TConfirmBatch dialog(
        session, "PatchSwap",
        {NewHeading("Swap the following 2 patches"), NewLabel("lbl_Port1", SourceText(ports[0])),
         NewLabel("lbl_Port2", SourceText(ports[1]))},
        [&] { return PlanPatchSwap(*ports[0], *ports[1], session.UserName()); }, "Error swapping patches");
    return dialog.ShowModal();
}

TModalResult TPatchDelete::Execute(TSession& session, const TPortArray& ports)
{
    TConfirmBatch dialog(
        session, "PatchDelete",
        {NewPortSummary("Delete the following patches", ports, &TOrmPort::GetToPortPatchLabelStr)},
        [&] { return PlanPatchDelete(ports, session.UserName()); }, "Error deleting patches");
    return dialog.ShowModal();
}

} // namespace quorrel
