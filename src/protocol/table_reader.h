// Reads the JSON form of a table in one pass, since a site's ports run to many megabytes. Throws TMalformed.
#pragma once

#include "protocol/record_store.h"

namespace quorrel {

/// Fills one record of `sink` for each row of a list of `table`.
void ReadRecordTable(std::string json, const TTable& table, const TRowSink& sink);

TResultTable ReadResultTable(std::string json);

} // namespace quorrel
