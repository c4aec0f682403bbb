// The labels for the two ends of IFC cables, and for the shelves that they end on.
#pragma once

#include "labels/label_report.h"
#include "protocol/record_store.h"

namespace quorrel {

/// Which labels to print, in the order in which they come.
struct TIFCLabelChoice {
    bool IFCLabels = true;
    bool ShelfNos = true;
    bool RouteLabels = true;
    bool FacePlateNos = true;
};

/// Asks the store only for what is chosen, and passes its errors on.
void AddIFCLabels(TLabelReport& report, IRecordStore& store, const TOrmNodeArray& cables,
                  const TIFCLabelChoice& choice);

} // namespace quorrel
