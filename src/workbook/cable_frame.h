// The fixed part of a cable sheet, which OSP and IFC cables draw from a table of their columns.
#pragma once

#include "model/colors.h"
#include "model/records.h"
#include "sheets/worksheet.h"

#include <span>

namespace quorrel {

inline constexpr int cTitleRow = 0;
inline constexpr int cHeaderRow = 1;
inline constexpr int cSubHeaderRow = 2;
inline constexpr int cFirstFibreRow = 3;
inline constexpr double cTallRowHeight = 45;

struct TCableColumn {
    double Width = 0;
    TColor Color = 0;           ///< Of the fibre rows.
    std::string_view Header;    ///< Empty where the header to the left reaches across.
    std::string_view SubHeader; ///< Empty where the header takes both rows.
    bool Numbered = false;      ///< The frame counts the fibres down this column.
};

/// Has a row for each fibre of the cable, and more when `portRows` needs them. Returns the cells of those rows.
TRect DrawCableFrame(TWorksheet& sheet, std::span<const TCableColumn> columns, const TOrmNode& cable,
                     std::size_t portRows);

} // namespace quorrel
