/*
 * Keeps the sheets in the order they were added and finds them through an index of case-folded
 * names, so "Data" and "DATA" are the same sheet.
 */
#include "sheets/workbook.h"

#include "sheets/unicode.h"

#include <fmt/format.h>

#include <stdexcept>

namespace quorrel {

TWorksheet& TWorkbook::AddWorksheet(const std::string& name)
{
    // The count before the append is the new sheet's position: 0 for the first.
    if (!FIndexByFoldedName.try_emplace(FoldCase(name), SheetCount()).second)
        throw std::invalid_argument(fmt::format("Sheet \"{}\" already exists.", name));
    return FSheets.emplace_back(name);
}

TWorksheet* TWorkbook::FindWorksheet(std::string_view name)
{
    const auto found = FIndexByFoldedName.find(FoldCase(name));
    return found == FIndexByFoldedName.end() ? nullptr : &FSheets[found->second];
}

} // namespace quorrel
