// Keeps what all connections hold together under a limit. For one thread.
#pragma once

#include <functional>
#include <list>

namespace quorrel {

/// Over the limit it is the oldest holder that gives way. Turning the newest away would let a hog lock everybody out.
class TLedger {
public:
    class TShare {
    public:
        /// `evict` has to let go of what the share stood for.
        TShare(TLedger& ledger, std::function<void()> evict) : FLedger(ledger), FEvict(std::move(evict)) {}
        TShare(const TShare&) = delete;
        TShare& operator=(const TShare&) = delete;
        ~TShare() { Release(); }

        /// Evicts others until `amount` fits. A share's age counts from when it was last empty.
        void Hold(std::size_t amount);
        void Release();

    private:
        TLedger& FLedger;
        std::function<void()> FEvict;
        std::size_t FAmount = 0;
        std::list<TShare*>::iterator FPlace;
    };

    explicit TLedger(std::size_t limit) : FLimit(limit) {}

private:
    const std::size_t FLimit;
    std::size_t FTotal = 0;
    std::list<TShare*> FHolders; ///< The oldest first.
};

} // namespace quorrel
