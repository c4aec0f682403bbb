// A list of named sheets, one of which is showing.
#pragma once

#include "sheets/worksheet.h"

#include <deque>
#include <unordered_map>

namespace quorrel {

class TWorkbook {
public:
    /// Appends a sheet, which keeps its address from then on. Throws std::invalid_argument when the name is taken.
    TWorksheet& AddWorksheet(const std::string& name);
    /// Without regard to letter case. Null when there is none.
    TWorksheet* FindWorksheet(std::string_view name);

    const std::deque<TWorksheet>& Sheets() const { return FSheets; }
    int SheetCount() const { return static_cast<int>(FSheets.size()); }
    TWorksheet& Sheet(int index) { return FSheets.at(index); }
    const TWorksheet& Sheet(int index) const { return FSheets.at(index); }

    /// The sheet that a file opens on, and the only one that a single-sheet format holds.
    int ActiveSheet = 0;

private:
    std::deque<TWorksheet> FSheets;
    std::unordered_map<std::string, int> FIndexByFoldedName;
};

} // namespace quorrel
