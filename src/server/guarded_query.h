// Runs SQL that a client wrote: one read-only statement, blind to the passwords, within bounds of time and memory.
// Whatever breaks these rules is a TRefusal with status 400.
#pragma once

#include "server/sqlite.h"

namespace quorrel {

/// Gets the compiled statement, and steps through its rows.
using TRowReader = std::function<void(TStatement&)>;

/// A whole SELECT statement, which may read every table but Users.
void RunQuery(TDatabase& database, std::string_view sql, const TRowReader& read);

/// The ID and the columns of those rows that a where text picks.
void RunList(TDatabase& database, const TTable& table, std::string_view where, const TParams& params,
             const TRowReader& read);

} // namespace quorrel
