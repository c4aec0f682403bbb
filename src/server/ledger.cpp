/*
 * Tracks a running total and the non-empty shares by age, and makes the oldest give way while the
 * total is over the limit. A share left alone may exceed it.
 */
#include "server/ledger.h"

#include <utility>

namespace quorrel {

void TLedger::TShare::Hold(std::size_t amount)
{
    if (amount == 0)
        return Release();
    auto& holders = FLedger.FHolders;
    if (FAmount == 0)
        FPlace = holders.insert(holders.end(), this);
    FLedger.FTotal = FLedger.FTotal - std::exchange(FAmount, amount) + amount;

    while (FLedger.FTotal > FLedger.FLimit && holders.size() > 1) {
        TShare* oldest = holders.front() == this ? *std::next(FPlace) : holders.front();
        // Emptied before its callback runs, so the total has already dropped and a nested Hold
        // cannot pick this share again.
        oldest->Release();
        oldest->FEvict();
    }
}

void TLedger::TShare::Release()
{
    if (FAmount > 0)
        FLedger.FHolders.erase(FPlace);
    FLedger.FTotal -= std::exchange(FAmount, 0);
}

} // namespace quorrel
