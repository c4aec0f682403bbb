// Turns a client's where text into the statement that lists a table.
#pragma once

#include "model/tables.h"

namespace quorrel {

/// Selects the ID and every column, with empty text in place of the password. Rows that the text's order leaves
/// tied come by ID. Throws TRefusal for a text that holds a second SELECT.
std::string ListSql(const TTable& table, std::string_view where);

} // namespace quorrel
