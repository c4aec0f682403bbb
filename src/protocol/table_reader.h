// Reads the JSON form of a table in one pass, since a site's ports run to many megabytes. Throws TMalformed.
#pragma once

#include "protocol/record_store.h"

#include <simdjson.h>

namespace quorrel {

/// It keeps its working memory from one table to the next: touching fresh memory costs more than the reading.
class TTableReader {
public:
    /// Fills one record of `sink` for each row of a list of `table`.
    void ReadRecordTable(std::string json, const TTable& table, const TRowSink& sink);
    TResultTable ReadResultTable(std::string json);

private:
    simdjson::ondemand::parser FParser;
};

} // namespace quorrel
