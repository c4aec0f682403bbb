// What the labels of OSP and IFC cables have in common.
#pragma once

#include "labels/label_report.h"
#include "protocol/record_store.h"

namespace quorrel {

using TLabelTexts = std::vector<std::string>;

/// The IDs as the inside of an SQL list: "4,17".
std::string NodesToIsStr(const TOrmNodeArray& nodes);

/// "SHELF 2" for each numbered shelf of these types that the cables end on, once for each rack.
TLabelTexts LoadShelfNumbers(IRecordStore& store, const std::string& nodeIDs, const TShelfTypeSet& shelfTypes);

/// One label of large text for each entry.
void AddSingleLabels(TLabelReport& report, const TLabelTexts& texts);

} // namespace quorrel
