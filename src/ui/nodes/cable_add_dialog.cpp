#include "ui/nodes/cable_add_dialog.h"

namespace quorrel {

TCableAdd::TCableAdd(TSession& session, const QString& caption, TEnumNode kind, const TCableFields& fields)
    : TDialog(session.Prompts, caption, "Add"), Session(session), Fields(fields), FKind(kind)
{}

TSideFields* TCableAdd::AddSide(TPortType side, QFormLayout* location, QFormLayout* counting)
{
    return FSides.emplace_back(new TSideFields(side, location, counting, this));
}

bool TCableAdd::DoUpdate()
{
    const TOrmNode cable = CreateCable();
    Written(SaveCable(cable, CreateAllPorts(cable)), "Error adding record");
    return true; // Even after a refusal, so that the page shows what the server holds.
}

TOrmNode TCableAdd::CreateCable() const
{
    TOrmNode cable{.SiteID = Session.SiteData.SiteID(), .Node = FKind};
    Fields.SaveRecord(cable);
    cable.StampNew(Session.UserName());
    return cable;
}

std::vector<TOrmPort> TCableAdd::CreateAllPorts(const TOrmNode& cable)
{
    std::vector<TOrmPort> ports;
    for (const TSideFields* side : FSides)
        std::ranges::move(CreatePorts(cable, side->Side(), side->CreateRec()), std::back_inserter(ports));
    for (const TSideFields* side : FSides) {
        if (const auto warning = ShelfTypeWarning(side->CreateRec().ShelfType, side->Side()); warning && !ports.empty())
            Prompts.ShowMessage(ToQString(*warning));
    }
    return ports;
}

TOutcome TCableAdd::SaveCable(const TOrmNode& cable, std::vector<TOrmPort> ports)
{
    const TBusyCursor busy;
    if (FHalfSavedID != 0) // Whatever became of its ports, a second try must not leave the cable there twice.
        Session.Client.NodeService().Delete(FHalfSavedID);

    const TOutcome added = Session.Orm().Add(cable);
    if (!added)
        return added;
    FHalfSavedID = added.ID;
    for (TOrmPort& port : ports)
        port.NodeID = added.ID;
    return Session.Send(BatchOfAdds(ports));
}

} // namespace quorrel
