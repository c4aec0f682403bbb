/*
 * Plans edits of selected ports as batches. Changes that concern a patch first expect the links to
 * be as loaded, then reach the sound partners as well, so that both ends stay alike. A plain
 * column update expects nothing and stays with the selected ports.
 */
#include "editing/port_edits.h"

namespace quorrel {
namespace {

/// A partner that is patched to a third port belongs to that patch, and is left out.
TPortArray WithPartners(const TPortArray& ports)
{
    // When both ends of a patch are selected, each is listed twice. The updates built from this
    // list give both entries the same values, so the repeat changes nothing.
    TPortArray all;
    for (const TOrmPort* port : ports) {
        all.push_back(port);
        if (const TOrmPort* partner = port->SoundPartner())
            all.push_back(partner);
    }
    return all;
}

TBatch ExpectingSamePatches(const TPortArray& ports)
{
    TBatch batch;
    for (const TOrmPort* port : ports)
        ExpectSamePatch(batch, *port);
    return batch;
}

TBatch WithUpdates(TBatch batch, const TPortArray& ports, TOrmPort values, std::string_view columns,
                   const std::string& userName)
{
    values.EditedBy = userName;
    // One change serves all the ports; just its ID is replaced before each queueing.
    TChange change = TChange::Update(TOrmPort::Table(), values, std::string(columns) + ",EditedBy");
    for (const TOrmPort* port : ports) {
        change.ID = port->ID;
        batch.Queue(change);
    }
    return batch;
}

} // namespace

void ExpectSamePatch(TBatch& batch, const TOrmPort& port)
{
    batch.Expect(port, "PatchedToID");
    if (port.ToPort)
        batch.Expect(*port.ToPort, "PatchedToID");
}

TBatch PlanPortUpdate(const TPortArray& ports, TOrmPort values, std::string_view columns, const std::string& userName)
{
    return WithUpdates({}, ports, std::move(values), columns, userName);
}

TBatch PlanTrafficChange(const TPortArray& ports, TID trafficID, const std::string& userName)
{
    TBatch batch = ExpectingSamePatches(ports);
    batch.ExpectExists<TOrmTraffic>(trafficID);
    return WithUpdates(std::move(batch), WithPartners(ports), {.TrafficID = trafficID}, "TrafficID", userName);
}

TBatch PlanPortDelete(const TPortArray& ports, const std::string& userName)
{
    TBatch batch = ExpectingSamePatches(ports);
    for (const TOrmPort* port : ports) {
        // The two patch columns are listed but not set, so the partner gets their default values.
        if (const TOrmPort* partner = port->SoundPartner())
            batch.Update(TOrmPort{{.ID = partner->ID, .EditedBy = userName}}, "PatchedToID,TrafficID,EditedBy");
        batch.Delete<TOrmPort>(port->ID);
    }
    return batch;
}

TBatch PlanPatchDelete(const TPortArray& ports, const std::string& userName)
{
    return WithUpdates(ExpectingSamePatches(ports), WithPartners(ports), {}, "PatchedToID,TrafficID", userName);
}

} // namespace quorrel
