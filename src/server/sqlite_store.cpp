/*
 * Turns changes into SQL, runs them and reads lists, all on one connection. The SQL of a change
 * depends on its table, its operation and the set of its columns, never on its values, so
 * StatementFor can keep compiled statements and Execute has only to bind. Apply makes an outcome
 * of what Execute found. BatchSend puts a whole series of changes through Apply in one transaction
 * and gathers the IDs of new rows, which later changes of the batch can refer to. Lists are read
 * into memory under a limit on size.
 */
#include "server/sqlite_store.h"

#include "server/guarded_query.h"
#include "server/schema.h"

#include <fmt/format.h>

#include <chrono>
#include <ctime>
#include <utility>

namespace quorrel {
namespace {

constexpr std::size_t cMaxCachedStatements = 64;
/// Later rows count on from a chosen ID, so it must leave them room. This one is also exact in any JSON reader.
constexpr TID cMaxChosenID = TID{1} << 52;
/// Many times what the largest cable takes. Every other write waits meanwhile, and so does the server's end.
constexpr std::chrono::seconds cMaxBatchTime{10};

// The parameters of a write. A column's number is the same in every statement.
enum { cIDParameter = 1, cNowParameter, cFirstColumnParameter };

// The column must be an element of this very table's Columns, since the index is the distance
// between two pointers.
int ColumnIndex(const TChange& change, const TColumnValue& value)
{
    return static_cast<int>(value.Column - change.Table->Columns.data());
}

// Selects a row when one matches. Expecting the table's second column, a text, in row 7 gives "ID
// = ?1 AND ifnull(Name, '') = ?4", as column parameters start at 3. Without a row ID, "?1 = 0"
// still uses the first parameter, which Execute binds for every change.
std::string ExpectationSql(const TChange& change)
{
    const bool byID = change.NamesRow();
    std::string sql = fmt::format("SELECT 1 FROM {} WHERE {}", change.Table->Name, byID ? "ID = ?1" : "?1 = 0");
    for (const TColumnValue& value : change.Values) {
        // A NULL that another program has stored counts as what a list shows for it. A search needs its index more.
        const std::string_view name = value.Column->Name;
        const std::string shown = fmt::format("ifnull({}, {})", name, value.Column->Type == ctText ? "''" : "0");
        sql += fmt::format(" AND {} = ?{}", byID ? shown : name, cFirstColumnParameter + ColumnIndex(change, value));
    }
    return sql;
}

// Writing the first and third columns of a row gives "SET (EditedOn, A, C) = (?2, ?3, ?5)". The
// numbers may have gaps, but they do not depend on the order of the values.
std::string ChangeSql(const TChange& change)
{
    if (change.IsExpectation())
        return ExpectationSql(change);
    if (change.Op == TChange::opDelete)
        return fmt::format("DELETE FROM {} WHERE ID = ?1", change.Table->Name);
    // Starting with this column keeps the lists from being empty, so a change without values is
    // still valid SQL.
    std::string names = "EditedOn";
    std::string parameters = "?2";
    for (const TColumnValue& value : change.Values) {
        names += fmt::format(", {}", value.Column->Name);
        parameters += fmt::format(", ?{}", cFirstColumnParameter + ColumnIndex(change, value));
    }
    if (change.Op == TChange::opUpdate)
        return fmt::format("UPDATE {} SET ({}) = ({}) WHERE ID = ?1", change.Table->Name, names, parameters);
    return fmt::format("INSERT INTO {}(ID, CreatedOn, {}) VALUES(?1, ?2, {})", change.Table->Name, names, parameters);
}

// The type of the member, not that of the stored value, decides how the column is read. An integer
// that does not fit its member becomes cNoMember instead of being cut down to its low bits.
void ReadField(const TStatement& row, int column, const TField& field)
{
    const auto read = [&]<class T>(T* member) {
        if constexpr (std::is_same_v<T, std::string>)
            *member = row.Text(column);
        else if constexpr (std::is_same_v<T, double>)
            *member = row.Real(column);
        else
            *member = std::in_range<T>(row.Integer(column)) ? static_cast<T>(row.Integer(column)) : cNoMember;
    };
    std::visit(read, field);
}

/// Steps through rows that are all going to be kept in memory, and refuses before they are too many or too long.
void ForEachRowToKeep(TStatement& rows, const auto& keep)
{
    constexpr std::size_t cMaxSize = 128 << 20;
    constexpr std::size_t cCellSize = 32;
    // A row is counted before keep runs, so the one that crosses the limit is never stored. The
    // flat 32 bytes a cell make many small rows count too: ten integers come to 320 bytes, which
    // allows 419,430 such rows in 128 MiB.
    for (std::size_t size = 0; rows.Step(); keep()) {
        for (int column = 0; column < rows.ColumnCount(); ++column) {
            const int type = sqlite3_column_type(rows.Handle(), column);
            size += cCellSize + (type == SQLITE_TEXT || type == SQLITE_BLOB ? rows.Text(column).size() : 0);
        }
        if (size > cMaxSize)
            throw TRefusal(hsBadRequest, "The result is too large");
    }
}

} // namespace

TSqliteStore::TSqliteStore(const std::string& file) : FDatabase(OpenDatabase(file)) {}

void TSqliteStore::ReadRows(const TTable& table, std::string_view where, const TParams& params, const TRowSink& sink)
{
    RunList(FDatabase, table, where, params, [&](TStatement& rows) {
        ForEachRowToKeep(rows, [&] {
            TOrm& row = sink.NewRow();
            row.ID = rows.Integer(0);
            // Column 0 is the ID, so the table's first column is read from 1. The selected columns
            // must keep the order of the table's Columns.
            for (int index = 0; const TColumn& column : table.Columns)
                ReadField(rows, ++index, column.Field(row));
        });
    });
}

TResultTable TSqliteStore::ExecuteList(std::string_view sql)
{
    TResultTable table;
    RunQuery(FDatabase, sql, [&table](TStatement& rows) {
        ForEachRowToKeep(rows, [&] {
            TResultRow& row = table.emplace_back();
            for (int column = 0; column < rows.ColumnCount(); ++column)
                row.Cells.push_back(rows.Value(column));
        });
    });
    return table;
}

// The reference holds only until the next call, which may empty the cache.
TStatement& TSqliteStore::StatementFor(const TChange& change)
{
    // One bit for each column: the first and third give 1 + 4 = 5. Changes that list the same
    // columns in another order share a statement. An index has to stay below 64 to have a bit.
    std::uint64_t columns = 0;
    for (const TColumnValue& value : change.Values)
        columns |= std::uint64_t{1} << ColumnIndex(change, value);
    const std::tuple key(change.Table, change.Op, columns);
    if (const auto found = FStatements.find(key); found != FStatements.end())
        return found->second;
    if (FStatements.size() >= cMaxCachedStatements)
        FStatements.clear();
    return FStatements.try_emplace(key, FDatabase, ChangeSql(change)).first->second;
}

bool TSqliteStore::Execute(const TChange& change, const std::vector<TID>& addedIDs)
{
    TStatement& statement = StatementFor(change);
    // The statement is kept, but neither its row nor its values, which may be large.
    const std::unique_ptr<TStatement, void (*)(TStatement*)> finally(&statement, [](auto* used) { used->Clear(); });
    const bool adds = change.Op == TChange::opAdd;
    // A NULL as the ID lets SQLite choose the next one.
    statement.Bind(cIDParameter, adds && change.ID < 1 ? TValue() : TValue(change.ID));
    // A delete has no second parameter to bind, and an expectation does not use it.
    if (adds || change.Op == TChange::opUpdate)
        statement.Bind(cNowParameter, std::int64_t{std::time(nullptr)});
    for (const TColumnValue& value : change.Values) {
        const int parameter = cFirstColumnParameter + ColumnIndex(change, value);
        // A reference holds the position of an earlier change in the batch: 0 stands for the row
        // that the first change added. For a position that has no entry yet, and for any reference
        // outside a batch, at() throws.
        if (value.IsReference)
            statement.Bind(parameter, addedIDs.at(std::get<std::int64_t>(value.Value)));
        else
            statement.Bind(parameter, value.Value);
    }
    // A write returns no row, so its count of changed rows is what tells. An expectation must not
    // look at that count, which would still be the one of the write before it.
    return statement.Step() || (!change.IsExpectation() && sqlite3_changes(FDatabase.Handle()) > 0);
}

TOutcome TSqliteStore::Apply(const TChange& change, const std::vector<TID>& addedIDs)
{
    const std::string_view table = change.Table->Name;
    const bool adds = change.Op == TChange::opAdd;
    if (adds && change.ID > 0 && (change.ID > cMaxChosenID || WasEverUsed(FDatabase, *change.Table, change.ID)))
        return {hsBadRequest, 0, fmt::format("{} cannot have a new row {}", table, change.ID)};

    const bool found = Execute(change, addedIDs);
    // An insert that fails throws, so getting here means that the row exists.
    if (adds)
        return {hsCreated, sqlite3_last_insert_rowid(FDatabase.Handle())};
    // A change that names a row succeeds when the row was found; one that names none succeeds when
    // nothing was found.
    if (found == change.NamesRow())
        return {};
    if (change.Op == TChange::opExpectNone)
        return {hsConflict, 0, fmt::format("{} has a row that was not expected", table)};
    if (change.Op == TChange::opExpect)
        return {hsConflict, 0, fmt::format("Row {} of {} has been changed or deleted", change.ID, table)};
    return {hsNotFound, 0, fmt::format("{} has no row {}", table, change.ID)};
}

TOutcome TSqliteStore::BatchSend(const TBatch& batch)
{
    // A return or an exception before Commit undoes the changes already made, so a batch takes
    // effect as a whole or not at all.
    TTransaction transaction(FDatabase, TTransaction::tkWrite);
    const auto deadline = std::chrono::steady_clock::now() + cMaxBatchTime;
    std::vector<TID> addedIDs;
    // Deleting both ends of a patch unpatches the first end after it has gone.
    std::set<std::pair<const TTable*, TID>> deleted;
    for (const TChange& change : batch.Changes()) {
        // Checked between changes, so one that is already running is not cut short.
        if (std::chrono::steady_clock::now() > deadline)
            throw TRefusal(hsBadRequest, fmt::format("The batch takes longer than {} seconds", cMaxBatchTime.count()));
        TOutcome outcome = Apply(change, addedIDs);
        // A write that fails on a row this batch has deleted counts as done. An expectation about
        // such a row still ends the batch.
        if (!outcome && (change.IsExpectation() || !deleted.contains({change.Table, change.ID})))
            return outcome;
        if (change.Op == TChange::opDelete)
            deleted.emplace(change.Table, change.ID);
        // Changes that add nothing get an entry too; without it, the references of later changes
        // would point at the wrong rows.
        addedIDs.push_back(outcome.ID);
    }
    transaction.Commit();
    return {};
}

} // namespace quorrel
