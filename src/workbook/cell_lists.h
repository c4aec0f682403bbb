// Writes a list of lines down a column, each trimmed. A blank line leaves its row as it is.
#pragma once

#include "sheets/worksheet.h"

namespace quorrel {

void SetCellTextList(TWorksheet& sheet, int row, int col, const std::vector<std::string>& lines);
/// Throws std::invalid_argument at a line that is no integer.
void SetCellIntList(TWorksheet& sheet, int row, int col, const std::vector<std::string>& lines);

} // namespace quorrel
