#include "server/schema.h"

#include "server/bounded_functions.h"

#include <fmt/format.h>

#include <filesystem>

namespace quorrel {
namespace {

/// The server's own writes take turns, so this is only ever a wait for another process.
constexpr int cBusyMilliseconds = 30'000;

/// By TColumnType.
constexpr std::string_view cColumnTypes[] = {"INTEGER DEFAULT 0", "REAL DEFAULT 0", "TEXT DEFAULT ''",
                                             "INTEGER DEFAULT 0"};

// PortOfSite yields a site's ports in the order that clients ask for. PortOfNode finds the other side of an IFC fibre.
// Add none that starts with PortType: the planner would prefer it for that join and be a hundred times slower.
constexpr auto cIndexes = R"(
    CREATE INDEX IF NOT EXISTS PortOfSite ON Port(SiteID, NodeID, SubShelf, PortNo);
    CREATE INDEX IF NOT EXISTS PortOfNode ON Port(NodeID, PortNo, PortType);
    CREATE INDEX IF NOT EXISTS NodeOfSite ON Node(SiteID);
    CREATE INDEX IF NOT EXISTS TrafficOfSite ON Traffic(SiteID);
)";

// AUTOINCREMENT never hands out an ID twice. But the services let a caller choose one, so for their tables the IDs
// of deleted rows are remembered.
constexpr auto cRetiredIDs = R"(
    CREATE TABLE IF NOT EXISTS RetiredID(TableName TEXT, ID INTEGER, PRIMARY KEY(TableName, ID)) WITHOUT ROWID;
    CREATE TRIGGER IF NOT EXISTS Retire{0} AFTER DELETE ON {0}
        BEGIN INSERT OR IGNORE INTO RetiredID VALUES('{0}', old.ID); END;
)";

std::string CreateTableSql(const TTable& table)
{
    std::string sql = fmt::format("CREATE TABLE IF NOT EXISTS {}(ID INTEGER PRIMARY KEY AUTOINCREMENT", table.Name);
    for (const TColumn& column : table.Columns)
        sql += fmt::format(", {} {}", column.Name, cColumnTypes[column.Type]);
    return sql + ')';
}

bool HasColumns(TDatabase& database, const TTable& table)
{
    const auto has = [&](std::string_view column) {
        return sqlite3_table_column_metadata(database.Handle(), "main", std::string(table.Name).c_str(),
                                             std::string(column).c_str(), nullptr, nullptr, nullptr, nullptr,
                                             nullptr) == SQLITE_OK;
    };
    return has("ID") && std::ranges::all_of(table.Columns, has, &TColumn::Name);
}

/// A file is ours when it is empty or has all our tables, which are created together. An operator may have added more.
void RefuseForeignFile(TDatabase& database)
{
    if (!TStatement(database, "SELECT 1 FROM sqlite_schema").Step())
        return;
    for (const TTable* table : CreateQuorrelModel().Tables) {
        if (HasColumns(database, *table))
            continue;
        // Closing would move what the file's owner has left in its log into the file.
        std::error_code noLog;
        const auto logSize =
            std::filesystem::file_size(sqlite3_filename_wal(sqlite3_db_filename(database.Handle(), "main")), noLog);
        sqlite3_db_config(database.Handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, int{!noLog && logSize > 0}, nullptr);
        throw std::runtime_error(
            fmt::format("It is not a Quorrel database: it has no table {} with our columns", table->Name));
    }
}

} // namespace

TDatabase OpenDatabase(const std::string& file)
{
    TDatabase database(file);
    sqlite3_busy_timeout(database.Handle(), cBusyMilliseconds);
    // Sorts stay in memory, where a query's budget sees them.
    database.Execute("PRAGMA synchronous = FULL; PRAGMA temp_store = MEMORY; PRAGMA cache_size = -8192;"
                     "PRAGMA journal_size_limit = 67108864");
    database.Check(sqlite3_drop_modules(database.Handle(), nullptr));
    BoundSearchFunctions(database);
    return database;
}

void CreateSchema(TDatabase& database)
{
    RefuseForeignFile(database);
    if (TStatement mode(database, "PRAGMA journal_mode = WAL"); !mode.Step() || mode.Text(0) != "wal")
        throw std::runtime_error("The database must be a file that can have a write-ahead log");

    TTransaction transaction(database, TTransaction::tkWrite);
    for (const TTable* table : CreateQuorrelModel().Tables)
        database.Execute(CreateTableSql(*table));
    database.Execute(cIndexes);
    for (const TTable* table : {&TOrmSite::Table(), &TOrmNode::Table(), &TOrmTraffic::Table()})
        database.Execute(fmt::format(cRetiredIDs, table->Name));
    transaction.Commit();
}

bool WasEverUsed(TDatabase& database, const TTable& table, TID id)
{
    constexpr auto cSql =
        "SELECT 1 FROM {0} WHERE ID = ?1 UNION ALL SELECT 1 FROM RetiredID WHERE TableName = '{0}' AND ID = ?1";
    return TStatement(database, fmt::format(cSql, table.Name), {id}).Step();
}

} // namespace quorrel
