// Which port gets which target, given the "Swap" box. Each function takes the targets in the order of the tree, and
// drops one that no port gets.
#pragma once

#include "editing/patch_plans.h"

namespace quorrel {

/// The box crosses two patches. A single port always gets the first target.
TPatchChoice PairedForAdd(const TPatchChoice& picked, bool swapped);
/// The same targets by the lines of the preview, where the box takes a lone one to the second line.
TPatchChoice PreviewForAdd(const TPatchChoice& picked, bool swapped);

/// The box crosses any two selected rows, so a single port gets the second. Node rows count too.
TPatchChoice PairedForMove(const TPatchChoice& picked, bool swapped, std::size_t selectedRows);

} // namespace quorrel
