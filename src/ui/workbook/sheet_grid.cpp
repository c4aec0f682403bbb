/*
 * Shows a worksheet in a table view, draws its cell borders, and writes the sizes of resized rows
 * and columns back to it. SetSheet loads model, sizes and merged cells, and sets FSheet only at
 * the end; while that is null, nothing is written back, no borders are drawn and no row is
 * appended. The sheet is borrowed and its sizes are in points, so they are converted on the way in
 * and out.
 */
#include "ui/workbook/sheet_grid.h"

#include "ui/workbook/sheet_painting.h"

#include <QKeyEvent>
#include <QPainter>

namespace quorrel {
namespace {

/// The section at a position, or the last one where the header has ended.
int SectionAt(const QHeaderView* header, int position)
{
    const int section = header->logicalIndexAt(position);
    return section < 0 ? header->count() - 1 : section;
}

} // namespace

TSheetGrid::TSheetGrid()
{
    setHorizontalHeader(new TSheetHeader(Qt::Horizontal, this));
    setVerticalHeader(new TSheetHeader(Qt::Vertical, this));
    setModel(FModel);
    setItemDelegate(new TCellDelegate(*FModel, this));
    // The headers must be installed by now, since this connects to the header object itself.
    KeepSizes(horizontalHeader(), &TWorksheet::ColWidths);
    KeepSizes(verticalHeader(), &TWorksheet::RowHeights);

    setSelectionMode(ContiguousSelection);
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerPixel);
    // Tab moves the focus out of the grid instead of to the next cell.
    setTabKeyNavigation(false);

    QPalette paper = palette();
    paper.setColor(QPalette::Base, Qt::white);
    setPalette(paper);
}

void TSheetGrid::SetSheet(TWorksheet* sheet)
{
    FSheet = nullptr; // The sizes set below are not the user's.
    // Spans belong to the view and not to the model, so the last sheet's merged cells would
    // otherwise stay.
    clearSpans();
    FModel->SetSheet(sheet);
    if (!sheet)
        return;
    ApplySizes(horizontalHeader(), sheet->ColWidths);
    ApplySizes(verticalHeader(), sheet->RowHeights);
    for (const TRect& range : sheet->Merges())
        setSpan(range.Top, range.Left, range.RowCount(), range.ColCount());
    setShowGrid(sheet->ShowGridLines);
    scrollTo(FModel->index(0, 0));
    FSheet = sheet;
}

void TSheetGrid::ApplySizes(QHeaderView* header, const TSizes& sizes) const
{
    // This resizes every visible section, so the custom sizes have to come after it.
    header->setDefaultSectionSize(qRound(sizes.Default * PixelsPerPoint()));
    for (const auto& [section, size] : sizes.Custom)
        header->resizeSection(section, qRound(size * PixelsPerPoint()));
}

void TSheetGrid::KeepSizes(QHeaderView* header, TSizes TWorksheet::*sizes)
{
    connect(header, &QHeaderView::sectionResized, this, [this, sizes](int section, int, int pixels) {
        // At 1.25 pixels per point, 100 pixels are kept as 80 points.
        if (FSheet)
            (FSheet->*sizes).Custom[section] = pixels / PixelsPerPoint();
    });
}

void TSheetGrid::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    if (FSheet)
        PaintBorders(event->rect());
}

/// A line lies on the last pixels of the cell above or to the left, so that two neighbours share one.
void TSheetGrid::PaintBorders(const QRect& area)
{
    // One pixel is added because the line of a cell that starts just past the area lies on the
    // area's last pixel.
    const TRect cells{SectionAt(horizontalHeader(), area.left()), SectionAt(verticalHeader(), area.top()),
                      SectionAt(horizontalHeader(), area.right() + 1), SectionAt(verticalHeader(), area.bottom() + 1)};
    QPainter painter(viewport());
    painter.setPen(Qt::black);
    for (int row = cells.Top; row <= cells.Bottom; ++row) {
        for (int col = cells.Left; col <= cells.Right; ++col) {
            const TRect range = FSheet->RangeAt(row, col);
            // A merged range is drawn once, at its first cell in view. If it covers rows 2 to 4
            // and the view starts at row 3, that is row 3.
            const bool firstInView = row == std::max(range.Top, cells.Top) && col == std::max(range.Left, cells.Left);
            if (!firstInView || !FSheet->ShownFormat(row, col).Bordered)
                continue;
            const QPoint topLeft(columnViewportPosition(range.Left), rowViewportPosition(range.Top));
            const QPoint beyond(columnViewportPosition(range.Right) + columnWidth(range.Right),
                                rowViewportPosition(range.Bottom) + rowHeight(range.Bottom));
            // A one-pixel pen makes drawRect cover one pixel more than the width. A cell at 100
            // that is 50 wide becomes a rectangle from 99, with lines at 99 and 149; the next
            // cell, at 150, draws its left line at 149 too.
            painter.drawRect(QRect(topLeft, beyond - QPoint(1, 1)).translated(-1, -1));
        }
    }
}

void TSheetGrid::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QTableView::keyPressEvent(event);
        return;
    }
    // Enter is passed on as a plain Down, so it reaches moveCursor and can add a row. Shift is
    // dropped and does not extend the selection.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QTableView::keyPressEvent(&down);
}

QModelIndex TSheetGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    // The row must exist before the base class works out the target, or the cursor would stay on
    // the last row.
    if (FSheet && action == MoveDown && currentIndex().row() == FModel->rowCount() - 1)
        FModel->AppendRow();
    return QTableView::moveCursor(action, modifiers);
}

} // namespace quorrel
