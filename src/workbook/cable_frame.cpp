/*
 * Lays out a cable sheet from a table of columns: a title row, two header rows, a row for each
 * fibre and, after an empty row, the notes. DrawCableFrame works out one frame rectangle with
 * inclusive edges, and its helpers cut their ranges from that. The title row gets its format here,
 * but no text.
 */
#include "workbook/cable_frame.h"

#include "sheets/unicode.h"

namespace quorrel {
namespace {

constexpr double cRowHeight = 20;
constexpr int cTitleSize = 24;
constexpr TColor cCream = 0xF0FBFF;

using TColumns = std::span<const TCableColumn>;

TRect Rows(const TRect& frame, int first, int last)
{
    return {frame.Left, first, frame.Right, last};
}

void SetMerge(TWorksheet& sheet, TColumns columns, const TRect& frame)
{
    sheet.MergeCells(Rows(frame, cTitleRow, cTitleRow));
    // A run is a column with the empty headers to its right. For the headers A, empty, B the runs
    // are 0 to 1 and 2 to 2, and the final ++last steps past each.
    for (int first = 0, last = 0; first <= frame.Right; first = ++last) {
        while (last < frame.Right && columns[last + 1].Header.empty())
            ++last;
        // Without a sub-header the merge covers both header rows. Only the first column of a run
        // decides, so a wide header above sub-headers needs one in that column.
        sheet.MergeCells({first, cHeaderRow, last, columns[first].SubHeader.empty() ? cSubHeaderRow : cHeaderRow});
    }
}

void SetColors(TWorksheet& sheet, TColumns columns, const TRect& frame)
{
    sheet.SetCellColors(Rows(frame, cTitleRow, cSubHeaderRow), clIFCGrey);
    for (int col = 0; col <= frame.Right; ++col)
        sheet.SetCellColors({col, cFirstFibreRow, col, frame.Bottom}, columns[col].Color);
}

void SetSizes(TWorksheet& sheet, TColumns columns)
{
    for (int col = 0; col < std::ssize(columns); ++col)
        sheet.ColWidths.Custom[col] = columns[col].Width;
    sheet.RowHeights = {.Default = cRowHeight, .Custom = {{cTitleRow, cTallRowHeight}}};
}

void SetCellStyles(TWorksheet& sheet, const TRect& frame)
{
    // Changes single fields, so the colours and borders that earlier steps set survive.
    sheet.ChangeFormats(frame, [](TCellFormat& format) { format.Centred = format.WordWrap = true; });
    sheet.ChangeFormats(Rows(frame, cTitleRow, cSubHeaderRow), [](TCellFormat& format) { format.Bold = true; });
    sheet.ChangeFormats(frame.TopLeft(), [](TCellFormat& format) { format.FontSize = cTitleSize; });
}

void SetBaseText(TWorksheet& sheet, TColumns columns, const TRect& frame)
{
    for (int col = 0; col <= frame.Right; ++col) {
        sheet.SetCellText(cHeaderRow, col, std::string(columns[col].Header));
        sheet.SetCellText(cSubHeaderRow, col, std::string(columns[col].SubHeader));
        for (int row = cFirstFibreRow; columns[col].Numbered && row <= frame.Bottom; ++row)
            sheet.SetCellNumber(row, col, row - cFirstFibreRow + 1);
    }
}

/// A line break at the very end starts no further line.
int CountLines(std::string_view text)
{
    // Counts each line break, and the last character when it is not one: "a\nb" gives 2, while "a"
    // and "a\n" both give 1.
    int lines = 0;
    while (!text.empty())
        lines += TakeCharacter(text) == '\n' || text.empty();
    return lines;
}

void SetNotesCell(TWorksheet& sheet, const TRect& range, const std::string& text, TColor color, bool wordWrap)
{
    sheet.MergeCells(range);
    sheet.SetCellText(range.Top, range.Left, text);
    sheet.ChangeFormats(range.TopLeft(), [&](TCellFormat& format) {
        // Replaces the whole format, so a field that is not named here falls back to its default.
        format = {.Background = color, .Bold = true, .Bordered = true, .Centred = true, .WordWrap = wordWrap};
    });
}

void SetComment(TWorksheet& sheet, const TRect& frame, const std::string& notes)
{
    if (notes.empty())
        return;
    // Leaves one empty row: with a frame that ends at row 14, three lines of notes fill rows 16 to
    // 18.
    const int row = frame.Bottom + 2;
    SetNotesCell(sheet, {0, row, 1, row}, "Notes", clIFCGrey, false);
    SetNotesCell(sheet, {2, row, frame.Right, row + CountLines(notes) - 1}, notes, cCream, true);
}

} // namespace

TRect DrawCableFrame(TWorksheet& sheet, TColumns columns, const TOrmNode& cable, std::size_t portRows)
{
    // An absurd count is left just large enough for the sheet to refuse it.
    const auto fibres = std::min<std::int64_t>(std::max<std::int64_t>(cable.NumPorts, portRows), TWorksheet::cMaxRows);
    // Twelve fibres give a bottom of 2 + 12 = 14, so they take rows 3 to 14. With none, the
    // returned range runs from 3 to 2 and is empty.
    const TRect frame{0, cTitleRow, static_cast<int>(columns.size()) - 1, cSubHeaderRow + static_cast<int>(fibres)};

    sheet.ShowGridLines = false;
    sheet.SetCellBorders(frame);
    SetMerge(sheet, columns, frame);
    SetColors(sheet, columns, frame);
    SetSizes(sheet, columns);
    SetCellStyles(sheet, frame);
    SetBaseText(sheet, columns, frame);
    SetComment(sheet, frame, cable.Notes);
    return Rows(frame, cFirstFibreRow, frame.Bottom);
}

} // namespace quorrel
