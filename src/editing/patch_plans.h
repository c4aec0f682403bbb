// Adding, moving and swapping patches. Each plan is one batch, worked out from the state before the change, that
// leaves every port unpatched or named back by its partner. A choice that has no such outcome throws TEditRefused.
// The batch opens with what it expects of that state.
#pragma once

#include "model/batch.h"

namespace quorrel {

/// One or two ports, and the target chosen for each.
struct TPatchChoice {
    const TOrmPort* FromA = nullptr;
    const TOrmPort* FromB = nullptr;
    const TOrmPort* ToA = nullptr;
    const TOrmPort* ToB = nullptr;
};

inline constexpr const char* cPatchBError = "Patch B error - Please review patch data";

/// Patches each port to its target. Their earlier partners are unpatched.
TBatch PlanPatchAdd(const TPatchChoice& choice, TID trafficID, const std::string& userName);

/// Moves the patch end on each port to its target; far end and traffic stay with the patch.
/// A target's earlier partner is unpatched. A move names no editor.
TBatch PlanPatchMove(const TPatchChoice& choice);

/// Moves the patch end on each of the two ports to the other.
TBatch PlanPatchSwap(const TOrmPort& port1, const TOrmPort& port2, const std::string& userName);

} // namespace quorrel
