// Adding and deleting the rows that others refer to, so that none is left naming a row that is not there.
#pragma once

#include "model/batch.h"

namespace quorrel {

/// Adds the cable, and the ports with the ID that it gets.
void QueueCableAdd(TBatch& batch, const TOrmNode& cable, const std::vector<TOrmPort>& ports);

/// Deletes the cable with its ports. It expects that these are all of them, and that none is patched.
void QueueCableDelete(TBatch& batch, TID cableID, const std::vector<TOrmPort>& ports);

TBatch PlanPortsAdd(const TOrmNode& system, const std::vector<TOrmPort>& ports);

/// It expects that no port of the site carries the traffic.
TBatch PlanTrafficDelete(const TOrmTraffic& traffic);

} // namespace quorrel
