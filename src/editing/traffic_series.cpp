/*
 * Counts up from the third part of a traffic name and keeps the first two, or returns an error
 * text in place of names.
 */
#include "editing/traffic_series.h"

#include "model/text.h"

#include <fmt/format.h>

#include <utility>

namespace quorrel {

TTrafficSeries ListTraffNames(std::string_view firstName, int numEntries)
{
    const auto parts = Split(firstName, " ");
    if (parts.size() != 3)
        return {.Error = "Invlid number of parts in traffic name"};
    const auto first = ParseInteger(parts[2]);
    if (!first || !std::in_range<std::int32_t>(*first))
        return {.Error = "Number part of traffic name is not a number"};

    TTrafficSeries series;
    // A count of zero or less gives neither names nor an error.
    for (int offset = 0; offset < numEntries; ++offset)
        series.Names.push_back(fmt::format("{} {} {}", parts[0], parts[1], PadNumber(*first + offset, 4)));
    return series;
}

} // namespace quorrel
