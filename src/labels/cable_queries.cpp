/*
 * Reads shelf numbers for a set of cables and turns plain texts into labels. The list from
 * NodesToIsStr goes unchanged into the IN clause of a query, so callers must stop at an empty set
 * of cables first: it would leave "IN ()", which standard SQL does not accept.
 */
#include "labels/cable_queries.h"

#include "labels/page_builders.h"

#include <fmt/format.h>

namespace quorrel {

std::string NodesToIsStr(const TOrmNodeArray& nodes)
{
    std::string list;
    for (const TOrmNode* node : nodes)
        list += (list.empty() ? "" : ",") + std::to_string(node->ID);
    return list;
}

TLabelTexts LoadShelfNumbers(IRecordStore& store, const std::string& nodeIDs, const TShelfTypeSet& shelfTypes)
{
    const std::string sql =
        fmt::format("SELECT SB FROM Port WHERE NodeID IN ({}) AND ShelfType in ({}) Group By Rack, SB ORDER BY SB",
                    nodeIDs, ShelfTypeSetStr(shelfTypes));
    TLabelTexts labels;
    // Shelf numbers of zero or below get no label.
    for (const TResultRow& row : store.ExecuteList(sql))
        if (const auto shelf = row.Integer(0); shelf > 0)
            labels.push_back(fmt::format("SHELF {}", shelf));
    return labels;
}

void AddSingleLabels(TLabelReport& report, const TLabelTexts& texts)
{
    constexpr int cFontSize = 16;
    for (const std::string& text : texts)
        AddSingleLabelAutoWidth(report, text, cFontSize);
}

} // namespace quorrel
