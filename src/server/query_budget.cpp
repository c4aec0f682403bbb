/*
 * Meters SQLite's heap use per thread. A budget registers itself in a thread-local pointer, and
 * the allocator hooks, installed once for the whole process, look there each time SQLite asks for
 * memory or frees it. A thread without a budget allocates freely. The hooks charge what the heap
 * really handed out, so a block's cost and its later refund are the same number.
 */
#include "server/query_budget.h"

#include <malloc.h>
#include <sqlite3.h>

#include <cstdlib>
#include <mutex>

namespace quorrel {
namespace {

// SQLite hands its allocator no context.
thread_local TQueryBudget* threadBudget = nullptr;

int SizeOf(void* block)
{
    return static_cast<int>(malloc_usable_size(block));
}

} // namespace

TQueryBudget::TQueryBudget(std::chrono::milliseconds time, std::int64_t bytes)
    : FDeadline(std::chrono::steady_clock::now() + time), FBytesLeft(bytes)
{
    threadBudget = this;
}

TQueryBudget::~TQueryBudget()
{
    threadBudget = nullptr;
}

bool TQueryBudget::TimeIsUp()
{
    return threadBudget && std::chrono::steady_clock::now() >= threadBudget->FDeadline;
}

bool TQueryBudget::Affords(std::int64_t bytes)
{
    // SQLite looks at the clock only between rows, and never while it compiles. But little is done without memory.
    return !threadBudget || (bytes <= threadBudget->FBytesLeft && !TimeIsUp());
}

void TQueryBudget::Charge(std::int64_t bytes)
{
    if (threadBudget)
        threadBudget->FBytesLeft -= bytes;
}

void TQueryBudget::InstallAllocator()
{
    static constexpr auto resize = [](void* block, int size) -> void* {
        // A new block comes in as null, whose size is 0. Growing a block of 24 usable bytes to 100
        // needs 76 left in the budget; if the heap gives 104, then 80 are charged.
        const int before = SizeOf(block);
        void* resized = Affords(size - before) ? std::realloc(block, size) : nullptr;
        if (resized)
            Charge(SizeOf(resized) - before);
        // After a null, SQLite reports SQLITE_NOMEM and still owns the old block.
        return resized;
    };
    static constexpr sqlite3_mem_methods cMethods{
        .xMalloc = [](int size) { return resize(nullptr, size); },
        .xFree =
            [](void* block) {
                // The size has to be read before the block is gone.
                Charge(-SizeOf(block));
                std::free(block);
            },
        .xRealloc = resize,
        .xSize = SizeOf,
        .xRoundup = [](int size) { return (size + 7) & ~7; },
        .xInit = [](void*) { return SQLITE_OK; },
        .xShutdown = [](void*) {},
    };
    static std::once_flag once;
    std::call_once(once, [] {
        sqlite3_config(SQLITE_CONFIG_MALLOC, &cMethods);
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); // The statistics cost one lock that all threads share.
    });
}

} // namespace quorrel
