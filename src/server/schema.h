// The database file: its settings, and its tables as the record classes describe them.
#pragma once

#include "server/sqlite.h"

namespace quorrel {

/// A connection whose commits survive a power loss. A missing file is created, but stays empty.
TDatabase OpenDatabase(const std::string& file);

/// Creates the tables and indexes that are missing. Another program's file is refused, and left as it is.
void CreateSchema(TDatabase& database);

/// Whether a row of Site, Node or Traffic has this ID, or ever had it.
bool WasEverUsed(TDatabase& database, const TTable& table, TID id);

} // namespace quorrel
