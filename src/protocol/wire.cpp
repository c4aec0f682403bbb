/*
 * Turns rows, batches and refusals into JSON and back, with the table's columns deciding which
 * names are accepted and how each value is read. Every operation of a batch becomes an object with
 * Op and Table and, depending on the operation, ID, Row and Refs. ReadBatch works strictly in
 * order and shows each operation the changes queued before it, because a reference is the position
 * of an earlier add in the same batch. Input that breaks these rules throws TMalformed.
 */
#include "protocol/wire.h"

#include <fmt/format.h>

namespace quorrel {
namespace {

/// By TChange::TOperation.
constexpr auto cOperations = std::to_array<std::string_view>({"add", "update", "delete", "expect", "expect-none"});

// A change keeps plain values and references in one list, and `references` picks which of the two
// is written. If operation 0 adds a site, a node added after it can carry "Refs":{"SiteID":0} in
// place of an ID not yet known.
void WriteValues(TJsonWriter& json, const std::vector<TColumnValue>& values, bool references = false)
{
    json.BeginObject();
    for (const TColumnValue& value : values) {
        if (value.IsReference == references)
            json.Key(value.Column->Name).Value(value.Value);
    }
    json.EndObject();
}

// The column's type decides how the value is read, not the look of the JSON. An ordinal is widened
// to std::int64_t, the form in which integers are held.
TValue ReadValue(const TJson& value, TColumnType type)
{
    switch (type) {
    case ctInteger:
        return value.Integer();
    case ctEnum:
        return std::int64_t{value.Ordinal()};
    case ctReal:
        return value.Real();
    default:
        return std::string(value.Text());
    }
}

/// A write ignores the columns that are not the client's. An expectation that did so would check less than it says.
void RequireWritableColumns(const TJson& row, const TTable& table)
{
    // Has to look at the raw JSON, because ReadRow drops such columns without a word.
    row.ForEachMember([&table](std::string_view name, const TJson&) {
        if (const TColumn* column = table.FindColumn(name); !column || column->ServerOwned)
            throw TMalformed("An expectation cannot name " + Quoted(name));
    });
}

void ReadReferences(const TJson& references, const std::vector<TChange>& earlier, TChange& change)
{
    if (change.Op != TChange::opAdd)
        throw TMalformed("Only an add can have references");
    references.ForEachMember([&](std::string_view name, const TJson& value) {
        const TColumn* column = change.Table->FindColumn(name);
        if (!column || column->ServerOwned || column->Type != ctInteger)
            throw TMalformed(Quoted(name) + " cannot hold an ID");
        const std::int64_t place = value.Integer();
        // `earlier` holds only what is already queued, so operation 2 may refer to 0 or 1 but not
        // to itself. The target must be an add, as no other operation creates an ID.
        if (place < 0 || place >= std::ssize(earlier) || earlier[place].Op != TChange::opAdd)
            throw TMalformed(Quoted(name) + " must refer to an earlier add");
        change.Refer(column, place);
    });
}

TChange ReadOperation(const TJson& operation, const TOrmModel& model, const std::vector<TChange>& earlier)
{
    operation.AllowOnly({"Op", "Table", "ID", "Row", "Refs"});
    const std::string_view opName = operation["Op"].Text();
    // The position found is cast to TOperation below, so cOperations must keep the order of that
    // enum: "delete" stands at 2 and has to be opDelete.
    const auto op = std::ranges::find(cOperations, opName);
    if (op == cOperations.end())
        throw TMalformed("Unknown operation " + Quoted(opName));

    const std::string_view tableName = operation["Table"].Text();
    TChange change{static_cast<TChange::TOperation>(op - cOperations.begin()), model.FindTable(tableName)};
    if (!change.Table)
        throw TMalformed("Unknown table " + Quoted(tableName));
    if (change.NamesRow())
        change.ID = operation["ID"].Integer();
    if (change.IsExpectation())
        RequireWritableColumns(operation["Row"], *change.Table);
    if (change.Op != TChange::opDelete)
        change.Values = ReadRow(operation["Row"], *change.Table);
    // Comes after Row, since references live in the same Values list and the assignment above
    // would discard them.
    if (const auto references = operation.Find("Refs"))
        ReadReferences(*references, earlier, change);
    return change;
}

} // namespace

// References are left out: a position means nothing outside its batch.
std::string WriteRow(const std::vector<TColumnValue>& values)
{
    TJsonWriter json;
    WriteValues(json, values);
    return json.Take();
}

std::vector<TColumnValue> ReadRow(const TJson& row, const TTable& table)
{
    std::vector<TColumnValue> values;
    row.ForEachMember([&](std::string_view name, const TJson& value) {
        const TColumn* column = table.FindColumn(name);
        // Skipped rather than refused, so a client may send back a whole row as it received it.
        // UPass is named here so that no row can set a password; SetPassword writes it with its
        // own statement.
        if (name == "ID" || name == "UPass" || (column && column->ServerOwned))
            return;
        if (!column)
            throw TMalformed(fmt::format("{} has no column {}", table.Name, Quoted(name)));
        // Of a repeated name the last one holds.
        std::erase_if(values, [column](const TColumnValue& earlier) { return earlier.Column == column; });
        values.push_back({column, ReadValue(value, column->Type)});
    });
    return values;
}

std::string WriteBatch(const TBatch& batch)
{
    TJsonWriter json;
    json.BeginArray();
    for (const TChange& change : batch.Changes()) {
        json.BeginObject().Key("Op").Text(cOperations[change.Op]).Key("Table").Text(change.Table->Name);
        if (change.NamesRow())
            json.Key("ID").Integer(change.ID);
        if (change.Op != TChange::opDelete)
            WriteValues(json.Key("Row"), change.Values);
        // Refs appears only when there is at least one reference, as ReadReferences refuses it on
        // anything but an add.
        if (std::ranges::any_of(change.Values, &TColumnValue::IsReference))
            WriteValues(json.Key("Refs"), change.Values, true);
        json.EndObject();
    }
    return json.EndArray().Take();
}

TBatch ReadBatch(const TJson& operations, const TOrmModel& model)
{
    TBatch batch;
    // Changes() is fetched anew for each operation, so its size is also the position of the
    // operation being read.
    operations.ForEachItem(
        [&](const TJson& operation) { batch.Queue(ReadOperation(operation, model, batch.Changes())); });
    return batch;
}

THttpAnswer WriteRefusal(const TRefusal& refusal)
{
    return {refusal.Status(), TJsonWriter().BeginObject().Key("Error").Text(refusal.what()).EndObject().Take()};
}

TRefusal ReadRefusal(const THttpAnswer& answer)
{
    // The text is copied because the parsed document is a temporary that ends with this statement.
    return {answer.Status, std::string(TJsonDocument(answer.Body).Root()["Error"].Text())};
}

} // namespace quorrel
