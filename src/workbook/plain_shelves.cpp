/*
 * Draws the shelves made of one centre between two brackets. Each DrawShelf cuts ShelfRect into
 * parts, boxes them, and then writes the texts, with the shelf number in the right bracket.
 */
#include "workbook/plain_shelves.h"

namespace quorrel {
namespace {

// A width counts the columns after the first, so a bracket covers 4. The centre is therefore inset
// by ColCount() and not by this value.
constexpr int cBracketWidth = 3;

} // namespace

void TShelfSlack::DrawShelf(TWorksheet& sheet) const
{
    const TRect left = LeftBracket(cBracketWidth);
    const TRect centre = Inset(left.ColCount());
    const TRect right = RightBracket(cBracketWidth);
    for (const TRect& part : {left, centre, right})
        DrawMetal(sheet, part);
    SetTextCell(sheet, left, "", fwBold, 12);
    SetTextCell(sheet, centre, "Slack Shelf", fwBold, 14);
    DrawShelfNo(sheet, right);
}

void TOneCableShelf::DrawShelf(TWorksheet& sheet) const
{
    const TRect left = LeftBracket(cBracketWidth);
    // A height of 1 spans two rows, so both lines together fill the four rows of ShelfFOMSHeight.
    const TRect upper = Inset(left.ColCount()).WithHeight(1);
    const TRect lower = PlaceRectNextTo(upper, upper, ntpBelow);
    const TRect right = RightBracket(cBracketWidth);
    for (const TRect& part : {left, upper, lower, right})
        DrawBox(sheet, part);
    for (const TRect& line : {upper, lower})
        sheet.SetCellColors(line, cYellow);
    SetTextCell(sheet, left, GetShelfTypeStr(), fwBold, 12);
    SetTextCell(sheet, upper, TFNo, fwBold, 12);
    SetTextCell(sheet, lower, TFPosSys, fwRegular, 8);
    DrawShelfNo(sheet, right);
}

} // namespace quorrel
