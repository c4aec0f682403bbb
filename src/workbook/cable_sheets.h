// The sheet of one cable: a titled table with a row for each fibre, and the cable's notes below it.
#pragma once

#include "model/records.h"
#include "sheets/worksheet.h"

#include <span>

namespace quorrel {

// Both take an empty sheet, and all ports of the cable in the site's order.
void DrawOSPSheet(TWorksheet& sheet, const TOrmNode& cable, std::span<const TOrmPort> ports);
void DrawIFCSheet(TWorksheet& sheet, const TOrmNode& cable, std::span<const TOrmPort> ports);

} // namespace quorrel
