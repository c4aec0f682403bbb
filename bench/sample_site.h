// Generates a plausible site of any size: racks on every route, every shelf type, and sound patches with traffic.
#pragma once

#include "server/sqlite_store.h"

namespace quorrel::bench {

/// Each unit of `size` is 10,000 ports, 60% of them patched, and 2,000 traffic rows. The ports belong to 20 OSP cables
/// of 144 fibres, 40 IFC cables of 48 and 41 systems. Returns the new site's ID.
TID AddSampleSite(TSqliteStore& store, int size);

} // namespace quorrel::bench
