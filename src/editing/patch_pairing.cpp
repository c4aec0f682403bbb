/*
 * Crosses the picked targets when the rules for an add or a move call for it, then clears a second
 * target that has no port.
 */
#include "editing/patch_pairing.h"

namespace quorrel {
namespace {

TPatchChoice Paired(TPatchChoice choice, bool crosswise)
{
    if (crosswise)
        std::swap(choice.ToA, choice.ToB);
    // Comes after the swap, so a lone crossed port keeps the second target.
    if (!choice.FromB)
        choice.ToB = nullptr;
    return choice;
}

} // namespace

TPatchChoice PairedForAdd(const TPatchChoice& picked, bool swapped)
{
    return Paired(picked, swapped && picked.FromB && picked.ToB);
}

TPatchChoice PreviewForAdd(const TPatchChoice& picked, bool swapped)
{
    TPatchChoice shown = PairedForAdd(picked, swapped);
    if (swapped && !shown.ToB)
        std::swap(shown.ToA, shown.ToB);
    return shown;
}

TPatchChoice PairedForMove(const TPatchChoice& picked, bool swapped, std::size_t selectedRows)
{
    return Paired(picked, swapped && selectedRows == 2);
}

} // namespace quorrel
