/*
 * Writes a statement's rows as one JSON object, with the names under Columns and an array for each
 * row under Rows. WriteTable steps through the rows, while its two callers supply the names and
 * the cells: one goes by the table's column types, the other by the values as they come.
 */
#include "server/table_writer.h"

#include "protocol/json_writer.h"

#include <cmath>

namespace quorrel {
namespace {

std::string WriteTable(TStatement& rows, auto columnName, auto writeCell)
{
    const int count = rows.ColumnCount();
    TJsonWriter json(cMaxResultSize);
    json.BeginObject().Key("Columns").BeginArray();
    for (int column = 0; column < count; ++column)
        json.Text(columnName(column));
    json.EndArray().Key("Rows").BeginArray();
    while (rows.Step()) {
        json.BeginArray();
        for (int column = 0; column < count; ++column)
            writeCell(json, column);
        json.EndArray();
    }
    return json.EndArray().EndObject().Take();
}

} // namespace

std::string WriteRecordTable(TStatement& rows, const TTable& table)
{
    // The ID comes first, so column 3 of the statement is Columns[2] of the table.
    const auto name = [&table](int column) { return column == 0 ? "ID" : table.Columns[column - 1].Name; };
    return WriteTable(rows, name, [&](TJsonWriter& json, int column) {
        // JSON cannot express an infinite number, so a real that is not finite is written as 0.
        const TColumnType type = column == 0 ? ctInteger : table.Columns[column - 1].Type;
        if (type == ctText)
            json.Text(rows.Text(column));
        else if (type != ctReal)
            json.Integer(rows.Integer(column));
        else if (const double real = rows.Real(column); std::isfinite(real))
            json.Real(real);
        else
            json.Real(0);
    });
}

std::string WriteResultTable(TStatement& rows)
{
    // SQLite returns null for a name when it runs out of memory.
    const auto name = [&rows](int column) {
        const char* text = sqlite3_column_name(rows.Handle(), column);
        return text ? text : "";
    };
    return WriteTable(rows, name, [&rows](TJsonWriter& json, int column) { json.Value(rows.Value(column)); });
}

} // namespace quorrel
