/*
 * Builds changes by copying a row's values out through its table's column descriptions. The table
 * and columns themselves are kept as pointers, so they must outlive the change.
 */
#include "model/batch.h"

namespace quorrel {
namespace {

std::vector<TColumnValue> CopyValues(const TTable& table, const TOrm& row, std::string_view names)
{
    const auto columns = table.WritableColumns(names);
    std::vector<TColumnValue> values;
    values.reserve(columns.size());
    for (const TColumn* column : columns)
        values.push_back({column, column->Get(row)});
    return values;
}

} // namespace

TChange TChange::Add(const TTable& table, const TOrm& row)
{
    return {opAdd, &table, 0, CopyValues(table, row, {})};
}

TChange TChange::Update(const TTable& table, const TOrm& row, std::string_view columns)
{
    return {opUpdate, &table, row.ID, CopyValues(table, row, columns)};
}

TChange TChange::Delete(const TTable& table, TID id)
{
    return {opDelete, &table, id, {}};
}

TChange TChange::Expectation(TOperation op, const TTable& table, const TOrm& row, std::string_view columns)
{
    // opExpectNone asks about values and not about one row, so an ID in the row is ignored.
    return {op, &table, op == opExpect ? row.ID : 0, CopyValues(table, row, columns)};
}

void TChange::Refer(const TColumn* column, std::int64_t place)
{
    // Removes the value copied from the row first, so that the column appears once, as a
    // reference.
    std::erase_if(Values, [column](const TColumnValue& value) { return value.Column == column; });
    Values.push_back({column, place, true});
}

} // namespace quorrel
