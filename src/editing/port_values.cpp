/*
 * Checks single port values and words the refusal. The public functions pick the field and its
 * limit, and the two helpers build the common messages, with an empty text meaning that the value
 * is accepted.
 */
#include "editing/port_values.h"

#include <fmt/format.h>

#include <algorithm>

namespace quorrel {
namespace {

std::string UnlessGiven(bool given, std::string_view caption)
{
    return given ? "" : fmt::format("{} must have a value", caption);
}

std::string UnlessAtLeast(std::int64_t value, std::int64_t least, std::string_view caption)
{
    // The limit itself is accepted: an SB of 0 passes, and -1 is refused.
    return value >= least ? "" : fmt::format("{} cannot be less than {}", caption, least);
}

} // namespace

std::string RackRefusal(const TOrmPort& values)
{
    return UnlessGiven(!values.Rack.empty(), "Rack");
}

std::string SBRefusal(const TOrmPort& values)
{
    return UnlessAtLeast(values.SB, 0, "SB");
}

std::string CDFVRRefusal(const TOrmPort& values, std::string_view caption)
{
    return UnlessAtLeast(values.CDFVR, 0, caption);
}

std::string SubShelfRefusal(const TOrmPort& values)
{
    // The marker for no sub-shelf is the lower limit, so it passes.
    return UnlessAtLeast(values.SubShelf, cNoSubShelf, "Shelf");
}

std::string TrafficRefusal(const TOrmPort& values)
{
    return values.TrafficID != 0 ? "" : "Please select a traffic from the list";
}

std::string ChoiceRefusal(std::string_view text, TTexts table, std::string_view caption)
{
    return UnlessGiven(std::ranges::find(table, text) != table.end(), caption);
}

} // namespace quorrel
