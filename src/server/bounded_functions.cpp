/*
 * Puts a check in front of SQLite's own text-searching functions on one connection. Each
 * replacement weighs the lengths of its first two arguments and the time left, then has the real
 * function do the work through a prepared SELECT on a private in-memory database. The detour is
 * needed because the same name on the caller's connection would lead back to the replacement.
 */
#include "server/bounded_functions.h"

#include "server/query_budget.h"

#include <fmt/format.h>

namespace quorrel {
namespace {

// Bounds the product of two lengths in bytes: 14,000 by 14,000 gives 196,000,000 and runs, 15,000
// by 15,000 gives 225,000,000 and is refused.
constexpr std::int64_t cMaxComparisons = 200'000'000;

struct TFunction {
    const char* Name;
    int Arity;
};
constexpr TFunction cSearchFunctions[] = {{"glob", 2},  {"instr", 2},   {"like", 2},  {"like", 3},
                                          {"ltrim", 2}, {"replace", 3}, {"rtrim", 2}, {"trim", 2}};

/// The built-in function, on an empty database of its own where it is not replaced.
struct TBuiltIn {
    explicit TBuiltIn(const TFunction& function)
        : Call(Database, fmt::format("SELECT {}({})", function.Name, function.Arity == 2 ? "?, ?" : "?, ?, ?"))
    {}

    TDatabase Database{":memory:"};
    TStatement Call;
};

struct TReplacement {
    TFunction Function;
    std::optional<TBuiltIn> BuiltIn; ///< Opened at the first call.
};

void Delegate(sqlite3_context* context, TBuiltIn& builtIn, int count, sqlite3_value** arguments)
{
    sqlite3_stmt* call = builtIn.Call.Handle();
    for (int i = 0; i < count; ++i)
        builtIn.Database.Check(sqlite3_bind_value(call, i + 1, arguments[i]));
    if (builtIn.Call.Step())
        sqlite3_result_value(context, sqlite3_column_value(call, 0));
    builtIn.Call.Clear();
}

// Must not throw, since an exception may not pass through SQLite's C frames. The handler below
// turns it into an SQL error instead.
void CallBounded(sqlite3_context* context, int count, sqlite3_value** arguments) noexcept
try {
    // Widened before multiplying: two lengths of 50,000 already give 2,500,000,000, too much for
    // an int.
    const std::int64_t comparisons =
        std::int64_t{sqlite3_value_bytes(arguments[0])} * sqlite3_value_bytes(arguments[1]);
    if (comparisons > cMaxComparisons)
        return sqlite3_result_error_toobig(context);
    // The inner statement runs on another connection, which the caller's progress handler does not
    // watch, so the clock is read before each call.
    if (TQueryBudget::TimeIsUp())
        return sqlite3_result_error_code(context, SQLITE_INTERRUPT);
    auto& [function, builtIn] = *static_cast<TReplacement*>(sqlite3_user_data(context));
    if (!builtIn)
        builtIn.emplace(function);
    Delegate(context, *builtIn, count, arguments);
} catch (const std::exception& error) {
    sqlite3_result_error(context, error.what(), -1);
}

} // namespace

void BoundSearchFunctions(TDatabase& database)
{
    for (const TFunction& function : cSearchFunctions) {
        // SQLite owns the TReplacement from here on and runs the deleter even if registration
        // fails, so a throwing Check leaks nothing.
        database.Check(sqlite3_create_function_v2(
            database.Handle(), function.Name, function.Arity, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
            new TReplacement{function}, CallBounded, nullptr, nullptr,
            [](void* replacement) { delete static_cast<TReplacement*>(replacement); }));
    }
}

} // namespace quorrel
