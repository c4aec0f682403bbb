/*
 * Carries one batch edit from the selected ports to the server. Execute turns away selections it
 * can't use, and Describe derives the title, fields and columns from the kind of edit and the
 * first port. Validate then has the fields fill FValues, from which DoUpdate plans a single batch,
 * so DoUpdate relies on Validate having read the controls.
 */
#include "ui/batch/batch_port_dialog.h"

#include "editing/port_edits.h"

namespace quorrel {

TBatch_Port::TDescription TBatch_Port::Describe(TBatchEdit edit, const TOrmPort& port, const TLinkedSite& site)
{
    const QString sb = ToQString(port.CaptionSB());
    const QString cdfvr = ToQString(port.CaptionCDFVR());
    // clang-format off
    switch (edit) {
    case beRack:        return {"Edit Rack",        {RackField(port)},          "Rack",      "Error updating racks"};
    case beSB:          return {"Edit " + sb,       {SBField(port)},            "SB",        "Error updating shelves"};
    case beCDFVR:       return {"Edit " + cdfvr,    {CDFVRField(port)},         "CDFVR",     "Error updating " + cdfvr};
    case beTraffic:     return {"Change Traffic",   {TrafficField(port, site)}, "TrafficID", "Error updating traffic"};
    case beTermination: return {"Edit Termination", {TerminationField(port)},   "TermType",  "Error updating terminations"};
    case beDirection:   return {"Edit Direction",   {DirectionField(port)},     "PortDir",   "Error updating Directions"};
    case beNotes:       return {"Edit Notes",       {NotesField(port)},         "Notes",     "Error updating notes"};
    case beCustomPort:  return {"Edit Custom Port", {CustomPortField(port)},    "CustPort",  "Error updating custom ports"};
    case beSubShelf:    return {"Edit Shelf",       {SubShelfField(port)},      "SubShelf",  "Error updating shelves"};
    // The only edit with two fields, so its column list names what both of them write.
    case beRemoteStac:  return {"Edit RemoteStac",  {RemoteStacField(port), DistanceField(port)},
                                                                            "RSST,Distance", "Error updating Remote STAC"};
    // A delete leaves the switch for the description below, which has no fields and no columns.
    case beDelete:      break;
    }
    // clang-format on
    return {"Delete Ports", {}, "", "Error deleting ports"};
}

TModalResult TBatch_Port::Execute(TBatchEdit edit, TSession& session, const TPortArray& ports)
{
    if (edit == beTraffic && !SameTraffic(ports)) {
        session.Prompts.ShowMessage("Traffic must be the same for the selected ports");
        return mrAbort;
    }
    // Describe reads the first port, so an empty selection must not get past this point.
    if (ports.empty())
        return mrAbort;
    return TBatch_Port(edit, session, ports, Describe(edit, *ports.front(), session.Site())).ShowModal();
}

// The base class reads the caption before the description is moved into FDescription, since bases
// are initialised ahead of members.
TBatch_Port::TBatch_Port(TBatchEdit edit, TSession& session, const TPortArray& ports, TDescription description)
    : TDialog(session.Prompts, description.Caption), FEdit(edit), FSession(session), FPorts(ports),
      FDescription(std::move(description))
{
    if (edit == beDelete) {
        Content->addWidget(NewPortSummary("Delete the following Ports", ports, &TOrmPort::GetPortPatchLabelStr));
        return;
    }
    QFormLayout* form = NewForm({});
    for (const TPortField& field : FDescription.Fields)
        form->addRow(NewLabel("lbl_Value", field.Label), field.Control);
    Content->addLayout(form);
    SetSizeInText(44, 0);
}

bool TBatch_Port::Validate()
{
    // Stops at the first field that fails its check, leaving later ones unread. A field stores its
    // value even when it refuses it, so FValues counts only after a full pass. Without fields, as
    // for a delete, the result is true at once.
    return std::ranges::all_of(FDescription.Fields, [this](const TPortField& field) {
        const QString refusal = field.Read(FValues);
        return Check(refusal.isEmpty(), refusal, field.Control);
    });
}

bool TBatch_Port::DoUpdate()
{
    const std::string& user = FSession.UserName();
    // FValues is no complete port: only the edited columns have been read into it. That is why a
    // plain update also passes the column names, while a traffic change passes just the new ID and
    // a delete no values.
    const TBatch batch = FEdit == beDelete    ? PlanPortDelete(FPorts, user)
                         : FEdit == beTraffic ? PlanTrafficChange(FPorts, FValues.TrafficID, user)
                                              : PlanPortUpdate(FPorts, FValues, FDescription.Columns, user);
    return Written(FSession.Send(batch), FDescription.Failure);
}

} // namespace quorrel
