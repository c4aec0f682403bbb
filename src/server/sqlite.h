// Owners of SQLite's connections, statements and transactions.
#pragma once

#include "protocol/http.h"
#include "protocol/record_store.h"

#include <sqlite3.h>

#include <memory>

namespace quorrel {

/// Unless a caller knows better, a failure of SQLite is a failure of the storage.
class TSqliteError : public TRefusal {
public:
    TSqliteError(int code, const std::string& reason)
        : TRefusal(code == SQLITE_FULL ? hsStorageFull : hsServerError, reason), FCode(code)
    {}
    int Code() const { return FCode; }

private:
    int FCode;
};

/// One connection, for one thread at a time.
class TDatabase {
public:
    /// Creates a missing file.
    explicit TDatabase(const std::string& file);

    sqlite3* Handle() const { return FHandle.get(); }
    void Execute(const std::string& statements);
    /// Throws for any result code but SQLITE_OK.
    void Check(int code) const;

private:
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> FHandle{nullptr, sqlite3_close};
};

class TStatement {
public:
    /// Compiles the first statement of the text.
    TStatement(TDatabase& database, std::string_view sql, const TParams& params = {});

    sqlite3_stmt* Handle() const { return FHandle.get(); }
    /// How many bytes of the text the statement took up.
    std::size_t Length() const { return FLength; }

    /// Parameters count from 1.
    void Bind(int parameter, const TValue& value);
    /// True when there is a row. At the end, and after a failure, the statement is ready to run again.
    bool Step();
    /// Ends a run, and lets go of the bound values.
    void Clear();

    // Columns count from 0. A text is valid until the next step.
    int ColumnCount() const { return sqlite3_column_count(Handle()); }
    std::int64_t Integer(int column) const { return sqlite3_column_int64(Handle(), column); }
    double Real(int column) const { return sqlite3_column_double(Handle(), column); }
    std::string_view Text(int column) const;
    /// A blob counts as text.
    TValue Value(int column) const;

private:
    TDatabase& FDatabase;
    std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> FHandle{nullptr, sqlite3_finalize};
    std::size_t FLength = 0;
};

/// Undoes everything unless it is committed. Inside another one it is a savepoint.
class TTransaction {
public:
    enum TKind { tkRead, tkWrite };

    TTransaction(TDatabase& database, TKind kind);
    TTransaction(const TTransaction&) = delete;
    TTransaction& operator=(const TTransaction&) = delete;
    ~TTransaction();

    void Commit();

private:
    TDatabase& FDatabase;
    bool FNested;
    bool FCommitted = false;
};

} // namespace quorrel
