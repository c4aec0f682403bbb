/*
 * Supplies the geometry and the drawing strokes that racks and shelves share. Boxes are merged and
 * outlined first, and texts and highlights then go to their top-left cell.
 */
#include "workbook/shelf.h"

namespace quorrel {

TRect PlaceRectNextTo(const TRect& refRect, const TRect& targetRect, TNextToPos nextToPos)
{
    // The size of `targetRect` is kept and only its corner moves. Beside columns 5 to 8, a target
    // of 3 columns lands on 9 to 11 for ntpRight and on 2 to 4 for ntpLeft, with the tops aligned.
    switch (nextToPos) {
    case ntpLeft:
        return targetRect.MovedTo(refRect.Left - targetRect.ColCount(), refRect.Top);
    case ntpRight:
        return targetRect.MovedTo(refRect.Right + 1, refRect.Top);
    case ntpAbove:
        return targetRect.MovedTo(refRect.Left, refRect.Top - targetRect.RowCount());
    case ntpBelow:
        return targetRect.MovedTo(refRect.Left, refRect.Bottom + 1);
    }
    return targetRect;
}

void SetBorderOutline(TWorksheet& sheet, const TRect& cellArea)
{
    sheet.SetCellBorders(cellArea.TopLeft());
}

void SetTextCell(TWorksheet& sheet, const TRect& cellArea, std::string text, TFontWeight weight, int size)
{
    sheet.SetCellText(cellArea.Top, cellArea.Left, std::move(text));
    // Sets just these four fields, so the callback itself leaves borders and colours alone.
    sheet.ChangeFormats(cellArea.TopLeft(), [=](TCellFormat& format) {
        format.Bold = weight == fwBold;
        format.FontSize = size;
        format.Centred = format.WordWrap = true;
    });
}

void Highlight(TWorksheet& sheet, const TRect& cellArea)
{
    sheet.SetCellColors(cellArea.TopLeft(), cYellow);
}

void DrawBox(TWorksheet& sheet, const TRect& cellArea)
{
    sheet.MergeCells(cellArea);
    SetBorderOutline(sheet, cellArea);
}

void DrawMetal(TWorksheet& sheet, const TRect& cellArea)
{
    DrawBox(sheet, cellArea);
    // Colours the whole area, unlike Highlight, which colours one cell.
    sheet.SetCellColors(cellArea, cSilver);
}

void TBaseShelf::DrawShelfNo(TWorksheet& sheet, const TRect& bracket) const
{
    SetTextCell(sheet, bracket, std::to_string(ShelfNo), fwBold, 14);
}

} // namespace quorrel
