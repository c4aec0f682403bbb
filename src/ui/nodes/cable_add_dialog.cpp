#include "ui/nodes/cable_add_dialog.h"

#include "editing/record_plans.h"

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

TOutcome TCableAdd::SaveCable(const TOrmNode& cable, const std::vector<TOrmPort>& ports)
{
    const TBusyCursor busy;
    if (FTries.empty())
        FLastOlderID = Session.Orm().ExecuteList("SELECT MAX(ID) FROM Node").at(0).Integer(0);
    TBatch batch;
    for (const TOrmNode& earlierTry : FTries)
        QueueUndo(batch, earlierTry);
    QueueCableAdd(batch, cable, ports);
    FTries.push_back(cable);
    return Session.Send(std::move(batch));
}

/// If that try was saved after all, the new one takes its place.
void TCableAdd::QueueUndo(TBatch& batch, const TOrmNode& earlierTry) const
{
    const auto alike =
        Session.Orm().RetrieveList<TOrmNode>("SiteID = ? AND NodeName = ? AND CreatedBy = ?",
                                             {earlierTry.SiteID, earlierTry.NodeName, earlierTry.CreatedBy});
    bool hasOlderTwin = false;
    for (const TOrmNode& node : alike) {
        if (node.ID <= FLastOlderID)
            hasOlderTwin = true;
        else
            QueueCableDelete(batch, node.ID, Session.ReadPortsOf(node.ID));
    }
    if (!hasOlderTwin)
        batch.ExpectNone(earlierTry, "SiteID,NodeName,CreatedBy"); // It may still be on its way.
}

} // namespace quorrel
