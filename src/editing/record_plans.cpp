/*
 * Queues adds and deletes of cables, systems' ports and traffic, with the expectations that keep
 * references whole.
 */
#include "editing/record_plans.h"

namespace quorrel {

void QueueCableAdd(TBatch& batch, const TOrmNode& cable, const std::vector<TOrmPort>& ports)
{
    // Read before the cable is queued: after 3 earlier changes its place is 3, counted from 0. The
    // ports refer to that place.
    const std::int64_t cablePlace = std::ssize(batch.Changes());
    batch.Add(cable);
    for (const TOrmPort& port : ports) {
        TChange add = TChange::Add(TOrmPort::Table(), port);
        add.Refer(TOrmPort::Table().FindColumn("NodeID"), cablePlace);
        batch.Queue(std::move(add));
    }
}

void QueueCableDelete(TBatch& batch, TID cableID, const std::vector<TOrmPort>& ports)
{
    for (const TOrmPort& port : ports) {
        // The record holds just an ID, so the expected PatchedToID is its default, unpatched.
        batch.Expect(TOrmPort{{.ID = port.ID}}, "PatchedToID");
        batch.Delete<TOrmPort>(port.ID);
    }
    // Follows the port deletes, so that the listed ports do not count against it.
    batch.ExpectNone(TOrmPort{.NodeID = cableID}, "NodeID");
    batch.Delete<TOrmNode>(cableID);
}

TBatch PlanPortsAdd(const TOrmNode& system, const std::vector<TOrmPort>& ports)
{
    TBatch batch = BatchOfAdds(ports);
    batch.ExpectExists<TOrmNode>(system.ID);
    return batch;
}

TBatch PlanTrafficDelete(const TOrmTraffic& traffic)
{
    TBatch batch;
    batch.ExpectNone(TOrmPort{.SiteID = traffic.SiteID, .TrafficID = traffic.ID}, "SiteID,TrafficID");
    batch.Delete<TOrmTraffic>(traffic.ID);
    return batch;
}

} // namespace quorrel
