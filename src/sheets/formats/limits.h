// What a file format can hold, and what it accepts as the name of a sheet.
#pragma once

#include "sheets/workbook.h"

namespace quorrel {

struct TFormatLimits {
    std::string_view Name;
    int Rows = 0;
    int Cols = 0;
    int CellLength = 0; ///< In UTF-16 units.
};

inline constexpr TFormatLimits cXlsxLimits{"xlsx", TWorksheet::cMaxRows, TWorksheet::cMaxCols, 32'767};

/// Throws std::runtime_error, naming the sheet, when the format would have to leave something of it out.
void RequireFit(const TWorksheet& sheet, const TFormatLimits& limits);

enum class TCharacterSet { Unicode, Windows1252 };

/// For each sheet a name that spreadsheet programs accept and no other sheet has. A legal name stays as it is.
std::vector<std::string> LegalSheetNames(const TWorkbook& workbook, TCharacterSet characters = TCharacterSet::Unicode);

} // namespace quorrel
