/*
 * Compares a workbook read from a file with the one that was saved, as far as the format can hold
 * it, and describes formats, rows and sheet names as text. ExpectCarried pairs up the sheets, and
 * ExpectSheetCarried reduces the cells of both sides to strings through Carried, so that a
 * mismatch reads well in the test output. A fatal assertion leaves just the function it stands in,
 * so the remaining sheets are still compared after one has failed.
 */
#include "sheets/sheet_checks.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

// GoogleTest finds this by the namespace of its argument, so it has to live in quorrel and not in
// quorrel::test.
void quorrel::PrintTo(const TRect& rect, std::ostream* out)
{
    *out << fmt::format("columns {} to {}, rows {} to {}", rect.Left, rect.Right, rect.Top, rect.Bottom);
}

namespace quorrel::test {
namespace {

std::string Value(const TCell& cell)
{
    // The mark tells the number 5, "#5", from the text "5".
    return (cell.Number() ? "#" : "") + cell.AsText();
}

/// What the format is able to say about the cell at the top left of a range.
std::string Carried(const TCell& cell, const TRect& range, TFileFormat format)
{
    if (format == sfCSV)
        return cell.AsText();
    if (format != sfExcel2)
        return Value(cell) + " in " + Look(cell.Format);
    // For a merged range in this format, the value alone is compared.
    if (range != range.TopLeft())
        return Value(cell);
    // Font size, wrapping and fill stay at their defaults on both sides and so are not compared.
    // Bold counts just where the cell has content to show it.
    return Value(cell) + " in " +
           Look({.Bold = cell.Format.Bold && !cell.IsBlank(),
                 .Bordered = cell.Format.Bordered,
                 .Centred = cell.Format.Centred});
}

// Allows half a unit plus 7 percent: a saved size of 100 may come back as anything from 92.5 to
// 107.5.
void ExpectSameSizes(const TSizes& read, const TSizes& saved, int count)
{
    // Each format has units of its own, and LibreOffice measures widths in the digits of a font.
    for (int index = 0; index < count; ++index)
        ASSERT_NEAR(read.Of(index), saved.Of(index), 0.5 + saved.Of(index) * 0.07) << "size " << index;
}

void ExpectSheetCarried(const TWorksheet& read, const TWorksheet& saved, TFileFormat format)
{
    SCOPED_TRACE(saved.Name());
    // Goes to the larger of both counts, so that cells which appear just in the file are caught
    // too.
    for (int row = 0; row < std::max(saved.RowCount(), read.RowCount()); ++row) {
        for (int col = 0; col < std::max(saved.ColCount(), read.ColCount()); ++col) {
            const TRect range = saved.RangeAt(row, col);
            // A merged range is compared once, at its top left cell.
            if (!range.StartsAt(row, col))
                continue;
            ASSERT_EQ(Carried(read.Cell(row, col), range, format), Carried(saved.Cell(row, col), range, format))
                << "row " << row << ", column " << col;
            // Merges are not expected back from these two formats, where each cell must stand
            // alone.
            ASSERT_EQ(read.RangeAt(row, col), format == sfCSV || format == sfExcel2 ? range.TopLeft() : range);
        }
    }
    if (format == sfCSV)
        return;
    if (format != sfExcel2) { // There, xlrd always reports grid lines.
        EXPECT_EQ(read.ShowGridLines, saved.ShowGridLines);
    }
    ExpectSameSizes(read.RowHeights, saved.RowHeights, saved.RowCount());
    ExpectSameSizes(read.ColWidths, saved.ColWidths, saved.ColCount());
}

} // namespace

std::string Look(const TCellFormat& format)
{
    return fmt::format("{}{}{}{}{}{}", format.Bold ? "bold " : "", format.FontSize, format.Bordered ? " boxed" : "",
                       format.Centred ? " centred" : "", format.WordWrap ? " wrapped" : "",
                       format.HasFill() ? fmt::format(" {:06X}", format.Background) : "");
}

std::string RowText(const TWorksheet& sheet, int row)
{
    std::vector<std::string> values;
    // Goes by the row's own column count, so a row without cells gives an empty string.
    for (int col = 0; col < sheet.ColCount(row); ++col)
        values.push_back(Value(sheet.Cell(row, col)));
    return fmt::to_string(fmt::join(values, "|"));
}

std::vector<std::string> SheetNames(const TWorkbook& workbook)
{
    std::vector<std::string> names;
    for (const TWorksheet& sheet : workbook.Sheets())
        names.push_back(sheet.Name());
    return names;
}

void ExpectCarried(const TWorkbook& read, const TWorkbook& saved, TFileFormat format)
{
    // These formats hold one sheet, and it must be the one that was active when saving.
    if (format == sfCSV || format == sfExcel2) {
        ASSERT_EQ(read.SheetCount(), 1);
        ExpectSheetCarried(read.Sheet(0), saved.Sheet(saved.ActiveSheet), format);
        return;
    }
    // Has to be fatal: equal names mean equal counts, which keeps the indexes below valid for both
    // workbooks.
    ASSERT_EQ(SheetNames(read), SheetNames(saved));
    EXPECT_EQ(read.ActiveSheet, saved.ActiveSheet);
    for (int index = 0; index < saved.SheetCount(); ++index)
        ExpectSheetCarried(read.Sheet(index), saved.Sheet(index), format);
}

} // namespace quorrel::test
