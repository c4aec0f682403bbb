/*
 * Draws a shelf from the outside in: brackets, shelf number and gutters, then the drawers in the
 * area between. AddCable only stores labels, so cables must be added before DrawShelf runs. Widths
 * and heights count the steps from the first cell to the last, so a height of 1 covers two rows
 * and a width of 0 covers one column.
 */
#include "workbook/drawer_shelves.h"

#include "model/text.h"

namespace quorrel {
namespace {

constexpr int LeftBracket3MWidth = 3;
constexpr int RightBracket3MWidth = 3;
constexpr int cBracketHeight = 6;
constexpr int cTopDrawer = 12;
constexpr int cNumberColumns = 3;

void DrawHalf(TWorksheet& sheet, const TRect& half, const std::string& text)
{
    DrawBox(sheet, half);
    // A blank label leaves the half boxed, but without text or highlight.
    if (Trim(text).empty())
        return;
    SetTextCell(sheet, half, text, fwRegular, 8);
    Highlight(sheet, half);
}

void DrawBracket(TWorksheet& sheet, const TRect& bracket)
{
    DrawMetal(sheet, bracket);
    SetTextCell(sheet, bracket, "", fwBold, 14);
}

} // namespace

void TXDrawer::DrawDrawer(TWorksheet& sheet, const TRect& drawersArea) const
{
    // Counts down from twelve whatever the number of drawers: drawer 12 starts at the top of the
    // area, drawer 4 is (12 - 4) * 2 = 16 rows below it and drawer 1 is 22.
    const TRect drawRect = drawersArea.WithHeight(1).Offset(0, (cTopDrawer - DrawNo) * 2);
    const TRect textRect = drawRect.WithWidth(drawRect.Width() - cNumberColumns);
    const TRect numberRect = PlaceRectNextTo(textRect, drawRect.WithWidth(cNumberColumns - 1), ntpRight);
    // Outlining every other drawer is enough to rule them all.
    const bool outlined = DrawNo % 2 == 0;

    sheet.MergeCells(numberRect);
    if (outlined) {
        SetBorderOutline(sheet, numberRect);
        SetTextCell(sheet, numberRect, "D" + std::to_string(DrawNo), fwBold, 10);
    }

    if (!RightText.empty()) {
        // For a text area of 20 columns Width() is 19 and half of it 9, so each half covers 10
        // columns.
        const TRect half = textRect.WithWidth(textRect.Width() / 2);
        DrawHalf(sheet, half, LeftText);
        DrawHalf(sheet, PlaceRectNextTo(half, half, ntpRight), RightText);
        return;
    }
    sheet.MergeCells(textRect);
    if (outlined)
        SetBorderOutline(sheet, textRect);
    SetTextCell(sheet, textRect, LeftText, fwRegular, 9);
    if (!Trim(LeftText).empty())
        Highlight(sheet, textRect);
}

TDrawerShelf::TDrawerShelf(const TRect& shelfRegion, int fromTop, int height, TModel model)
    : TBaseShelf(shelfRegion, fromTop, height), FHasBottomBrackets(model.HasBottomBrackets)
{
    // Numbers rise from 1, so drawer n sits at index n - 1, where AddCable looks for it.
    for (int number = 1; number <= model.DrawerCount; ++number)
        FDrawers.push_back({.DrawNo = number});
}

void TDrawerShelf::AddCable(int drawerNo, const std::string& drawerLabel)
{
    if (drawerNo < 1 || drawerNo > std::ssize(FDrawers))
        return;
    // The labels A, B and C leave A on the left and C on the right.
    TXDrawer& drawer = FDrawers[drawerNo - 1];
    (drawer.LeftText.empty() ? drawer.LeftText : drawer.RightText) = drawerLabel;
}

void TDrawerShelf::DrawShelf(TWorksheet& sheet) const
{
    const TRect topLeft = LeftBracket(LeftBracket3MWidth).WithHeight(cBracketHeight);
    const TRect topRight = RightBracket(RightBracket3MWidth).WithHeight(cBracketHeight);
    for (const TRect& top : {topLeft, topRight}) {
        DrawBracket(sheet, top);
        if (FHasBottomBrackets)
            DrawBracket(sheet, top.MovedTo(top.Left, ShelfRect.Bottom - cBracketHeight));
    }
    // Comes after the brackets, since DrawBracket gives topRight an empty text.
    DrawShelfNo(sheet, topRight);

    const TRect gutter = ShelfRect.WithWidth(0);
    DrawMetal(sheet, PlaceRectNextTo(topLeft, gutter, ntpRight));
    DrawMetal(sheet, PlaceRectNextTo(topRight, gutter, ntpLeft));

    // The inset is counted on the left bracket and one gutter, and suits the right side because
    // both bracket widths are 3.
    for (const TXDrawer& drawer : FDrawers)
        drawer.DrawDrawer(sheet, Inset(topLeft.ColCount() + gutter.ColCount()));
}

} // namespace quorrel
