/*
 * Shows one traffic in a form and writes the change to the loaded site. Adds and edits copy the
 * entries into FTraffic and send it as a single change; a delete leaves the entries aside and
 * sends the batch that PlanTrafficDelete makes.
 */
#include "ui/traffic/traffic_dialog.h"

#include "editing/record_plans.h"

namespace quorrel {

TModalResult Tfrm_Traffic_AddEditDelete::Execute(TSession& session, TDialogMode mode, const TOrmTraffic& traffic)
{
    return Tfrm_Traffic_AddEditDelete(session, mode, traffic).ShowModal();
}

Tfrm_Traffic_AddEditDelete::Tfrm_Traffic_AddEditDelete(TSession& session, TDialogMode mode, const TOrmTraffic& traffic)
    : TRecordDialog(session.Prompts, mode, RecordCaption(mode, "Traffic", traffic.ID)), FSession(session),
      FTraffic(traffic)
{
    AddFields({{"Traffic Name", edt_TrafficName}, {"Circuit Name", edt_CircuitName}, {"Notes", mmo_Notes}});
    edt_TrafficName->setText(ToQString(traffic.TrafficName));
    edt_CircuitName->setText(ToQString(traffic.CircuitName));
    mmo_Notes->setPlainText(ToQString(traffic.Notes));
}

bool Tfrm_Traffic_AddEditDelete::Validate()
{
    return Check(!edt_TrafficName->text().isEmpty(), "Must have a traffic name", edt_TrafficName);
}

bool Tfrm_Traffic_AddEditDelete::DoUpdate()
{
    if (DialogMode == dmDelete)
        return Written(FSession.Send(PlanTrafficDelete(FTraffic)), FailureText());
    FTraffic.TrafficName = TextOf(edt_TrafficName);
    FTraffic.CircuitName = TextOf(edt_CircuitName);
    FTraffic.Notes = TextOf(mmo_Notes);
    // Send and not Apply, as a traffic belongs to a site: the batch then carries the condition
    // that the loaded site still exists.
    return Written(FSession.Send(TBatch(ChangeOf(FTraffic, FSession.UserName()))), FailureText());
}

} // namespace quorrel
