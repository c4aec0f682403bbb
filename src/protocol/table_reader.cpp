/*
 * Streams a JSON table, an object with "Columns" and "Rows", into records or into generic result
 * rows. WalkTable does the parsing and checks the width of every row. It calls the head callback
 * once before any cell, then the cell callback in document order, and both readers begin a new row
 * at column 0. Rows delivered before an error stay where they were put.
 */
#include "protocol/table_reader.h"

#include "protocol/json_reader.h"

#include <fmt/format.h>

namespace quorrel {
namespace {

namespace ondemand = simdjson::ondemand;

/// Hands over the column names and the number of rows, and then each cell with the number of its column.
template <class TOnHead, class TOnCell>
void WalkTable(ondemand::parser& parser, std::string& json, TOnHead onHead, TOnCell onCell)
try {
    // The parser reads in blocks beyond the end of the text and needs this spare capacity. It has
    // to be reserved before data() is taken, as growing may move the text.
    json.reserve(json.size() + simdjson::SIMDJSON_PADDING);
    ondemand::document document = parser.iterate(json.data(), json.size(), json.capacity());

    std::vector<std::string_view> names;
    for (auto name : document["Columns"].get_array())
        names.push_back(name.get_string());
    ondemand::array rows = document["Rows"].get_array();
    // Counting walks the array and rewinds it, so the loop below still starts at the first row.
    onHead(names, rows.count_elements().value());

    for (auto row : rows) {
        std::size_t column = 0;
        for (ondemand::value cell : row.get_array()) {
            // Checked before the callback, which therefore never gets a column without a name and
            // can index by it.
            if (column == names.size())
                throw TMalformed("A row has too many cells");
            onCell(column++, cell);
        }
        if (column < names.size())
            throw TMalformed("A row has too few cells");
    }
} catch (const simdjson::simdjson_error& error) {
    throw TMalformed(fmt::format("Malformed table: {}", error.what()));
}

void ReadField(ondemand::value& cell, const TField& field)
{
    if (const auto* integer = std::get_if<std::int64_t*>(&field)) {
        **integer = cell.get_int64();
    } else if (const auto* text = std::get_if<std::string*>(&field)) {
        if (const std::string_view value = cell.get_string(); value != **text)
            **text = value;
    } else if (const auto* ordinal = std::get_if<std::uint8_t*>(&field)) {
        // Anything out of range becomes cNoMember. A bare cast would wrap instead, turning 256
        // into 0, the ordinal of a real member.
        const std::int64_t value = cell.get_int64();
        **ordinal = value >= 0 && value < cNoMember ? value : cNoMember;
    } else {
        *std::get<double*>(field) = cell.get_double();
    }
}

TValue ReadCell(ondemand::value& cell)
{
    if (cell.is_null())
        return {};
    if (cell.type() == ondemand::json_type::string)
        return std::string(cell.get_string().value());
    // The spelling decides: 3 gives an integer and 3.0 a real. That is why TJsonWriter::Real
    // always writes a point or an exponent.
    if (cell.is_integer())
        return cell.get_int64().value();
    return cell.get_double().value();
}

} // namespace

void TTableReader::ReadRecordTable(std::string json, const TTable& table, const TRowSink& sink)
{
    const auto prepare = [&](std::span<const std::string_view> names, std::size_t rowCount) {
        // The order must match as well as the names, because the cells are later assigned by
        // position alone.
        if (names.empty() || names[0] != "ID" ||
            !std::ranges::equal(names.subspan(1), table.Columns, {}, {}, &TColumn::Name))
            throw TMalformed(fmt::format("These are not the columns of {}", table.Name));
        sink.Expect(rowCount);
    };
    // Renewed at column 0 of each row. It must not be kept longer, since the sink's vector may
    // move its records when it grows.
    TOrm* row = nullptr;
    WalkTable(FParser, json, prepare, [&](std::size_t column, ondemand::value& cell) {
        if (column == 0)
            row = &sink.NewRow();
        // The ID is not among the table's columns, so the rest are shifted by one: cell 3 belongs
        // to Columns[2].
        ReadField(cell, column == 0 ? TField(&row->ID) : table.Columns[column - 1].Field(*row));
    });
}

TResultTable TTableReader::ReadResultTable(std::string json)
{
    TResultTable rows;
    std::size_t width = 0;
    const auto prepare = [&](std::span<const std::string_view> names, std::size_t rowCount) {
        width = names.size();
        rows.reserve(rowCount);
    };
    WalkTable(FParser, json, prepare, [&](std::size_t column, ondemand::value& cell) {
        if (column == 0)
            rows.emplace_back().Cells.reserve(width);
        rows.back().Cells.push_back(ReadCell(cell));
    });
    return rows;
}

} // namespace quorrel
