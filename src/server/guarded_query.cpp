#include "server/guarded_query.h"

#include "model/text.h"
#include "server/query_budget.h"
#include "server/where_text.h"

#include <fmt/format.h>

#include <set>

namespace quorrel {
namespace {

constexpr std::chrono::seconds cMaxTime{5};
constexpr std::int64_t cMaxMemory = 256 << 20;
constexpr std::size_t cMaxSqlLength = 1 << 20;
constexpr int cStepsPerClockCheck = 10;
/// Within one row SQLite does not look at the clock, and each instruction may go through a whole value. This bounds
/// the product of the two to a few seconds' work, and still lets a plain list read the longest text of a request.
constexpr std::int64_t cMaxBytesPerRow = 3'000'000'000;
constexpr int cUnlimited = std::numeric_limits<int>::max(); ///< SQLite takes its own maximum instead.
// SQLite compiles by recursion, and each SELECT of a WITH chain adds its expressions' depth to the stack.
constexpr int cMaxSelects = 64;
constexpr int cMaxExpressionDepth = 250;
// Each parameter and each constant is searched for among the others, and that part of compiling cannot be interrupted.
constexpr int cMaxParameters = 10'000;
constexpr int cMaxInstructions = 100'000;

/// How their names start. They load code, take pointers, or take long and cannot be interrupted.
constexpr std::string_view cForbiddenFunctions[] = {"load_extension", "fts", "rtree", "printf", "format", "json_patch"};

[[noreturn]] void Refuse(const std::string& reason)
{
    throw TRefusal(hsBadRequest, reason);
}

/// Holds the connection to the rules for as long as it lives.
class TGuard {
public:
    /// `onlyTable` is null when the statement may join tables and nest SELECTs.
    TGuard(TDatabase& database, const TTable* onlyTable) : FHandle(database.Handle()), FOnlyTable(onlyTable)
    {
        sqlite3_limit(FHandle, SQLITE_LIMIT_EXPR_DEPTH, cMaxExpressionDepth); // These three may stay.
        sqlite3_limit(FHandle, SQLITE_LIMIT_VDBE_OP, cMaxInstructions);
        sqlite3_limit(FHandle, SQLITE_LIMIT_VARIABLE_NUMBER, cMaxParameters);
        sqlite3_set_authorizer(FHandle, Authorize, this);
        sqlite3_progress_handler(FHandle, cStepsPerClockCheck, IsOverdue, nullptr);
    }
    TGuard(const TGuard&) = delete;
    TGuard& operator=(const TGuard&) = delete;

    ~TGuard()
    {
        sqlite3_set_authorizer(FHandle, nullptr, nullptr);
        sqlite3_progress_handler(FHandle, 0, nullptr, nullptr);
        sqlite3_limit(FHandle, SQLITE_LIMIT_LENGTH, cUnlimited);
    }

private:
    static int IsOverdue(void*) { return TQueryBudget::TimeIsUp(); }

    static int Authorize(void* guard, int action, const char* first, const char* second, const char*, const char*)
    {
        const bool allowed = static_cast<TGuard*>(guard)->Allows(action, first ? first : "", second ? second : "");
        return allowed ? SQLITE_OK : SQLITE_DENY;
    }

    bool Allows(int action, std::string_view table, std::string_view name) const
    {
        switch (action) {
        case SQLITE_SELECT:
        case SQLITE_RECURSIVE:
            return true;
        case SQLITE_READ:
            return name != "UPass" && (!FOnlyTable || table == FOnlyTable->Name);
        case SQLITE_FUNCTION:
            return std::ranges::none_of(cForbiddenFunctions, [name](auto start) { return name.starts_with(start); });
        default:
            return false;
        }
    }

    sqlite3* FHandle;
    const TTable* FOnlyTable;
    TQueryBudget FBudget{cMaxTime, cMaxMemory};
};

/// Runs `work` under a guard, and tells the statement's own faults from those of the storage.
void Guarded(TDatabase& database, const TTable* onlyTable, const std::function<void()>& work)
{
    const TGuard guard(database, onlyTable);
    try {
        work();
    } catch (const TSqliteError& error) {
        const int code = error.Code();
        if (code == SQLITE_INTERRUPT || (code == SQLITE_NOMEM && TQueryBudget::TimeIsUp()))
            Refuse(fmt::format("The query takes longer than {} seconds", cMaxTime.count()));
        if (code == SQLITE_NOMEM)
            Refuse("The query needs too much memory");
        if (code == SQLITE_TOOBIG)
            Refuse("A value is too long for this statement");
        if (code == SQLITE_ERROR || code == SQLITE_AUTH || code == SQLITE_MISMATCH)
            Refuse(error.what());
        throw;
    }
}

void CheckText(std::string_view sql)
{
    if (sql.size() > cMaxSqlLength)
        Refuse("The SQL text is too long");
    if (sql.find('\0') != sql.npos)
        Refuse("The SQL text holds a NUL character");
}

/// Counts those inside quotes too, so there is no way to hide one.
int CountSelects(const std::string& sql)
{
    const std::string upperCased = UpperCase(sql);
    int count = 0;
    for (const char* keyword : {"SELECT", "VALUES"}) {
        for (auto at = upperCased.find(keyword); at != upperCased.npos; at = upperCased.find(keyword, at + 1))
            ++count;
    }
    return count;
}

/// The longer the statement's program, the shorter the values that it may handle: bound, stored or made.
void LimitValues(TDatabase& database, const std::string& sql)
{
    std::int64_t instructions = 1;
    for (TStatement program(database, "EXPLAIN " + sql); program.Step();)
        ++instructions;
    const auto length = std::min<std::int64_t>(cMaxBytesPerRow / instructions, cUnlimited);
    sqlite3_limit(database.Handle(), SQLITE_LIMIT_LENGTH, static_cast<int>(length));
}

TStatement CompileSelect(TDatabase& database, const std::string& sql)
{
    TStatement statement(database, sql);
    sqlite3_stmt* handle = statement.Handle();
    if (!handle || !sqlite3_stmt_readonly(handle) || sqlite3_stmt_isexplain(handle) || statement.ColumnCount() == 0)
        Refuse("Only a SELECT statement is allowed");
    if (TStatement(database, std::string_view(sql).substr(statement.Length())).Handle())
        Refuse("Only one statement is allowed");
    LimitValues(database, sql);
    return statement;
}

/// Where the tables that a query may read, and their indexes, start in the file.
std::set<std::int64_t> ReadableRootPages(TDatabase& database)
{
    const TOrmModel model = CreateQuorrelModel();
    std::set<std::int64_t> pages;
    for (TStatement schema(database, "SELECT tbl_name, rootpage FROM sqlite_schema"); schema.Step();) {
        const TTable* table = model.FindTable(schema.Text(0));
        if (table && table != &TOrmUsers::Table())
            pages.insert(schema.Integer(1));
    }
    return pages;
}

/// The authorizer is never asked about the columns of a NATURAL or USING join, so look at what the program opens.
void CheckProgram(TDatabase& database, const std::string& sql, const std::set<std::int64_t>& readablePages)
{
    enum { cOpcode = 1, cRootPage = 3, cSchema = 4 };
    for (TStatement program(database, "EXPLAIN " + sql); program.Step();) {
        const std::string_view opcode = program.Text(cOpcode);
        const bool opensTable = opcode == "OpenRead" || opcode == "ReopenIdx";
        if (opcode == "VOpen" ||
            (opensTable && (program.Integer(cSchema) != 0 || !readablePages.contains(program.Integer(cRootPage)))))
            Refuse("A query may read only Site, Traffic, Node, Port and Slacks");
    }
}

} // namespace

void RunQuery(TDatabase& database, std::string_view sql, const TRowReader& read)
{
    CheckText(sql);
    const std::string text(sql);
    if (CountSelects(text) > cMaxSelects)
        Refuse("The query holds too many SELECTs");
    const TTransaction snapshot(database, TTransaction::tkRead); // The root pages must not move meanwhile.
    const auto readablePages = ReadableRootPages(database);
    Guarded(database, nullptr, [&] {
        TStatement statement = CompileSelect(database, text);
        CheckProgram(database, text, readablePages);
        read(statement);
    });
}

void RunList(TDatabase& database, const TTable& table, std::string_view where, const TParams& params,
             const TRowReader& read)
{
    CheckText(where);
    Guarded(database, &table, [&] {
        TStatement statement = CompileSelect(database, ListSql(table, where));
        if (sqlite3_bind_parameter_count(statement.Handle()) != std::ssize(params))
            Refuse("There must be one parameter for each placeholder");
        for (int parameter = 0; const TValue& value : params)
            statement.Bind(++parameter, value);
        read(statement);
    });
}

} // namespace quorrel
