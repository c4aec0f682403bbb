/*
 * Walks the lines in one shared loop, which trims them and hands each filled one with its row to a
 * writer for text or for numbers.
 */
#include "workbook/cell_lists.h"

#include "model/text.h"

#include <fmt/format.h>

#include <stdexcept>

namespace quorrel {
namespace {

template <class TWrite>
void ForEachFilledLine(int row, const std::vector<std::string>& lines, TWrite write)
{
    for (const std::string& line : lines) {
        if (const std::string text = Trim(line); !text.empty())
            write(row, text);
        // Blank lines count too: "5", "", "7" from row 3 go to rows 3 and 5.
        ++row;
    }
}

} // namespace

void SetCellTextList(TWorksheet& sheet, int row, int col, const std::vector<std::string>& lines)
{
    ForEachFilledLine(row, lines, [&](int at, const std::string& text) { sheet.SetCellText(at, col, text); });
}

void SetCellIntList(TWorksheet& sheet, int row, int col, const std::vector<std::string>& lines)
{
    ForEachFilledLine(row, lines, [&](int at, const std::string& text) {
        const auto number = ParseInteger(text);
        // The lines above this one have been written by now and stay in the sheet.
        if (!number)
            throw std::invalid_argument(fmt::format("\"{}\" is not an integer.", text));
        sheet.SetCellNumber(at, col, static_cast<double>(*number));
    });
}

} // namespace quorrel
