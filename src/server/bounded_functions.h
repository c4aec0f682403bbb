// SQLite cannot interrupt a function, and those that search one text for another take the product of the two
// lengths: hours, for values that a short statement can build.
#pragma once

#include "server/sqlite.h"

namespace quorrel {

/// Replaces those functions by ones that give the same results, but refuse overlong arguments.
void BoundSearchFunctions(TDatabase& database);

} // namespace quorrel
