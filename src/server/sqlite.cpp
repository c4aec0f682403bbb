/*
 * Wraps SQLite's connections, statements and transactions in objects that clean up after
 * themselves and turn error codes into exceptions. A statement refers to its database for error
 * messages, so the database must outlive it. Typical use is to open a transaction, step through
 * statements and commit; leaving the scope earlier rolls everything back.
 */
#include "server/sqlite.h"

#include "server/query_budget.h"

namespace quorrel {

TDatabase::TDatabase(const std::string& file)
{
    // SQLite accepts a new allocator only before it is initialised, and opening a connection
    // initialises it.
    TQueryBudget::InstallAllocator();
    sqlite3* handle = nullptr;
    // NOMUTEX leaves out the connection's own lock, so only one thread at a time may use it.
    const int code = sqlite3_open_v2(file.c_str(), &handle,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // SQLite usually gives a handle even when opening fails. It has to be owned before Check
    // throws, both to be closed and to supply the message.
    FHandle.reset(handle);
    Check(code);
}

void TDatabase::Execute(const std::string& statements)
{
    Check(sqlite3_exec(Handle(), statements.c_str(), nullptr, nullptr, nullptr));
}

void TDatabase::Check(int code) const
{
    // The message belongs to the connection's latest call, so no other call may come between the
    // failure and this check.
    if (code != SQLITE_OK)
        throw TSqliteError(code, sqlite3_errmsg(Handle()));
}

TStatement::TStatement(TDatabase& database, std::string_view sql, const TParams& params) : FDatabase(database)
{
    sqlite3_stmt* handle = nullptr;
    const char* end = nullptr;
    database.Check(sqlite3_prepare_v2(database.Handle(), sql.data(), static_cast<int>(sql.size()), &handle, &end));
    FHandle.reset(handle);
    // SQLite compiles only the first statement. For "SELECT 1; SELECT 2" the length is 9, which
    // shows that more text follows.
    FLength = end - sql.data();
    // SQLite numbers parameters from 1. Those without a value stay NULL, and a value too many
    // throws.
    for (int parameter = 0; const TValue& value : params)
        Bind(++parameter, value);
}

void TStatement::Bind(int parameter, const TValue& value)
{
    if (const auto* integer = std::get_if<std::int64_t>(&value))
        FDatabase.Check(sqlite3_bind_int64(Handle(), parameter, *integer));
    else if (const auto* real = std::get_if<double>(&value))
        FDatabase.Check(sqlite3_bind_double(Handle(), parameter, *real));
    else if (const auto* text = std::get_if<std::string>(&value))
        FDatabase.Check(
            sqlite3_bind_text64(Handle(), parameter, text->data(), text->size(), SQLITE_TRANSIENT, SQLITE_UTF8));
    else
        FDatabase.Check(sqlite3_bind_null(Handle(), parameter));
}

bool TStatement::Step()
{
    if (sqlite3_step(Handle()) == SQLITE_ROW)
        return true;
    // The reset also readies the statement for another run, with its bindings kept.
    FDatabase.Check(sqlite3_reset(Handle())); // It repeats the step's error.
    return false;
}

void TStatement::Clear()
{
    // The result is ignored, since it would only repeat an error from an earlier step.
    sqlite3_reset(Handle());
    sqlite3_clear_bindings(Handle());
}

// The view points into SQLite's memory and ends with the next step or reset. NULL reads as empty
// text.
std::string_view TStatement::Text(int column) const
{
    sqlite3_value* value = sqlite3_column_value(Handle(), column);
    // The text has to be fetched before its length, because fetching may convert the value and
    // change its size.
    if (const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value)))
        return {text, static_cast<std::size_t>(sqlite3_value_bytes(value))};
    // A null pointer means either NULL or a conversion that ran out of memory, and only the error
    // code tells them apart.
    if (sqlite3_errcode(FDatabase.Handle()) == SQLITE_NOMEM)
        FDatabase.Check(SQLITE_NOMEM);
    return "";
}

TValue TStatement::Value(int column) const
{
    switch (sqlite3_column_type(Handle(), column)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return Integer(column);
    case SQLITE_FLOAT:
        return Real(column);
    // Blobs come out as text too.
    default:
        return std::string(Text(column));
    }
}

TTransaction::TTransaction(TDatabase& database, TKind kind)
    : FDatabase(database), FNested(!sqlite3_get_autocommit(database.Handle()))
{
    // Within an open transaction the kind has no effect, and a savepoint lets the inner part be
    // undone alone.
    database.Execute(FNested ? "SAVEPOINT nested" : kind == tkWrite ? "BEGIN IMMEDIATE" : "BEGIN");
}

TTransaction::~TTransaction()
{
    // This may fail: after some errors SQLite has rolled back by itself.
    if (!FCommitted)
        sqlite3_exec(FDatabase.Handle(), FNested ? "ROLLBACK TO nested; RELEASE nested" : "ROLLBACK", nullptr, nullptr,
                     nullptr);
}

void TTransaction::Commit()
{
    FDatabase.Execute(FNested ? "RELEASE nested" : "COMMIT");
    // Set only after success, so the destructor still rolls back when the commit throws.
    FCommitted = true;
}

} // namespace quorrel
