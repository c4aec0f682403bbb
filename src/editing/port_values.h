// The values that a batch edit may give a port. Each function returns why a value is refused, or else an empty text.
#pragma once

#include "model/linked_site.h"

namespace quorrel {

std::string RackRefusal(const TOrmPort& values);
std::string SBRefusal(const TOrmPort& values);
/// `caption` is what the first selected port calls the column.
std::string CDFVRRefusal(const TOrmPort& values, std::string_view caption);
std::string SubShelfRefusal(const TOrmPort& values);
std::string TrafficRefusal(const TOrmPort& values);
/// For a column that holds one of the texts of `table`.
std::string ChoiceRefusal(std::string_view text, TTexts table, std::string_view caption);

} // namespace quorrel
