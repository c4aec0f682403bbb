// Writes a statement's rows as the JSON form of a table. An oversized result is a TRefusal.
#pragma once

#include "server/sqlite.h"

namespace quorrel {

/// For a statement from RunList. Each cell has the type of its column, whatever another program may have stored.
std::string WriteRecordTable(TStatement& rows, const TTable& table);

std::string WriteResultTable(TStatement& rows);

} // namespace quorrel
