// The labels for the doors and drawers of the shelves that OSP cables end on.
#pragma once

#include "labels/label_report.h"
#include "protocol/record_store.h"

namespace quorrel {

/// Which labels to print, in the order in which they come.
struct TOSPLabelChoice {
    bool ShelfNos = true;
    bool DrawerNos = true;
    bool DoorLabels = true;   ///< The cable labels, for the door.
    bool DrawerLabels = true; ///< The same again, for the drawers.
    bool EndSTACLabels = true;
};

/// Asks the store only for what is chosen, and passes its errors on.
void AddOSPLabels(TLabelReport& report, IRecordStore& store, const TOrmNodeArray& cables,
                  const TOSPLabelChoice& choice);

} // namespace quorrel
