// The JSON forms of rows, batches and refusals. The column tables say what a row may hold.
#pragma once

#include "protocol/json_reader.h"
#include "protocol/json_writer.h"

namespace quorrel {

std::string WriteRow(const std::vector<TColumnValue>& values);
/// Leaves out the ID and the columns that the server owns.
std::vector<TColumnValue> ReadRow(const TJson& row, const TTable& table);

std::string WriteBatch(const TBatch& batch);
TBatch ReadBatch(const TJson& operations, const TOrmModel& model);

THttpAnswer WriteRefusal(const TRefusal& refusal);
TRefusal ReadRefusal(const THttpAnswer& answer);

} // namespace quorrel
