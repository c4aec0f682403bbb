// The time and the memory that SQLite may spend on one statement from a client.
#pragma once

#include <chrono>
#include <cstdint>

namespace quorrel {

/// While it lives, SQLite's allocations on this thread are charged to it and fail once it is spent. SQLite's own
/// heap limit is one for the whole process, so a greedy query would make everybody else's writes fail too.
class TQueryBudget {
public:
    TQueryBudget(std::chrono::milliseconds time, std::int64_t bytes);
    TQueryBudget(const TQueryBudget&) = delete;
    TQueryBudget& operator=(const TQueryBudget&) = delete;
    ~TQueryBudget();

    /// Has to come before the first use of SQLite. Further calls do nothing.
    static void InstallAllocator();
    /// Whether this thread has a budget whose time is up.
    static bool TimeIsUp();

private:
    static bool Affords(std::int64_t bytes);
    static void Charge(std::int64_t bytes);

    std::chrono::steady_clock::time_point FDeadline;
    std::int64_t FBytesLeft;
};

} // namespace quorrel
