/*
 * Reads lists and trees and clicks in them for the tests. Cells, headers and colours come straight
 * from the model by model column, so hidden or moved columns make no difference to them. Clicks go
 * through the view: the tab is brought to the front, the cell or header is scrolled into sight,
 * and the mouse event is sent to the point where it then lies. Those steps depend on each other,
 * because positions are only right once the tab is shown and the scrolling is done.
 */
#include "ui/support/list_driver.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

namespace quorrel::test {
namespace {

// Test mouse events don't bring about a context menu event, so it is sent by hand. The press comes
// first, so that the list can change its selection before the menu is built.
void RightClick(QWidget* widget, const QPoint& point)
{
    QTest::mousePress(widget, Qt::RightButton, {}, point);
    QTest::mouseRelease(widget, Qt::RightButton, {}, point);
    QContextMenuEvent event(QContextMenuEvent::Mouse, point, widget->mapToGlobal(point));
    QApplication::sendEvent(widget, &event);
}

void BringToFront(QWidget& control)
{
    // A dialog without these tabs skips the search and only has its pending events handled.
    if (auto* tabs = control.window()->findChild<QTabWidget*>("PageControl1")) {
        for (int tab = 0; tab < tabs->count(); ++tab) {
            if (tabs->widget(tab)->isAncestorOf(&control))
                tabs->setCurrentIndex(tab);
        }
    }
    // Lets the page take its final layout before positions in it are worked out.
    QApplication::processEvents();
}

} // namespace

TListDriver::TListDriver(QWidget& window, const QString& name) : FView(Find<QTreeView>(window, name))
{
    BringToFront(FView);
}

TStrings TListDriver::Headers() const
{
    TStrings headers;
    for (int column = 0; column < FView.model()->columnCount(); ++column)
        headers.push_back(FView.model()->headerData(column, Qt::Horizontal).toString().toStdString());
    return headers;
}

int TListDriver::ColumnOf(const QString& header) const
{
    const TStrings headers = Headers();
    const auto found = std::ranges::find(headers, header.toStdString());
    // Captions can change with the ports shown, so a wrong name has to fail loudly. The match is
    // exact, and the first of equal captions wins.
    if (found == headers.end())
        throw std::runtime_error("No such column: " + header.toStdString());
    return static_cast<int>(found - headers.begin());
}

TStrings TListDriver::Row(int row, const QModelIndex& parent) const
{
    TStrings cells;
    for (int column = 0; column < FView.model()->columnCount(); ++column)
        cells.push_back(FView.model()->index(row, column, parent).data().toString().toStdString());
    return cells;
}

TStrings TListDriver::Column(const QString& header) const
{
    const int column = ColumnOf(header);
    TStrings cells;
    for (int row = 0; row < RowCount(); ++row)
        cells.push_back(FView.model()->index(row, column).data().toString().toStdString());
    return cells;
}

TStrings TListDriver::Selected(const QString& header) const
{
    TStrings cells;
    // The counter has to advance for each cell, selected or not, to stay in step with the rows.
    for (int row = 0; const std::string& cell : Column(header)) {
        if (FView.selectionModel()->isRowSelected(row++))
            cells.push_back(cell);
    }
    return cells;
}

std::string TListDriver::Color(int row, int column) const
{
    const QVariant color = FView.model()->index(row, column).data(Qt::BackgroundRole);
    // An empty string means that the cell has no colour of its own.
    return color.isValid() ? color.value<QColor>().name().toStdString() : "";
}

QPoint TListDriver::Reveal(const QModelIndex& cell) const
{
    if (!cell.isValid())
        throw std::runtime_error("No such row in " + FView.objectName().toStdString());
    BringToFront(FView);
    FView.scrollTo(cell);
    // Only the visible part of the cell counts. If a cell is 800 pixels wide in a view of 300, its
    // own centre, near 400, would lie outside, while the centre of the visible part is near 150.
    return (FView.visualRect(cell) & FView.viewport()->rect()).center();
}

QPoint TListDriver::RevealHeader(const QString& header) const
{
    BringToFront(FView);
    const int column = ColumnOf(header);
    // Scrolls the column to the left edge, or as near to it as the scroll bar goes, so its
    // position is asked for again afterwards.
    FView.horizontalScrollBar()->setValue(FView.header()->sectionPosition(column));
    // Twelve pixels in keeps clear of the section's edge, where a drag would resize the column.
    return {FView.header()->sectionViewportPosition(column) + 12, FView.header()->height() / 2};
}

void TListDriver::Click(const QModelIndex& cell, Qt::KeyboardModifiers modifiers) const
{
    QTest::mouseClick(FView.viewport(), Qt::LeftButton, modifiers, Reveal(cell));
}

const TListDriver& TListDriver::Select(std::initializer_list<int> rows) const
{
    // The first row is told by its address, hence the reference. Its plain click drops the old
    // selection, and the others are added with Ctrl. An empty list clicks nothing and leaves the
    // selection as it was.
    for (const int& row : rows)
        Click(Index(row), &row == rows.begin() ? Qt::NoModifier : Qt::ControlModifier);
    return *this;
}

const TListDriver& TListDriver::SelectAll() const
{
    QTest::keyClick(&FView, Qt::Key_A, Qt::ControlModifier);
    return *this;
}

void TListDriver::DoubleClick(int row) const
{
    // A real double-click begins with a single one, so the row is selected first. The cell is then
    // located again, in case the list has moved.
    Click(Index(row));
    QTest::mouseDClick(FView.viewport(), Qt::LeftButton, {}, Reveal(Index(row)));
}

void TListDriver::ClickHeader(const QString& header, Qt::KeyboardModifiers modifiers) const
{
    QTest::mouseClick(FView.header()->viewport(), Qt::LeftButton, modifiers, RevealHeader(header));
}

void TListDriver::RightClickHeader(const QString& header) const
{
    RightClick(FView.header()->viewport(), RevealHeader(header));
}

QMenu* TListDriver::Menu(int row, int column) const
{
    BringToFront(FView);
    // A negative row means the empty space: a point just above the bottom edge, which lies below
    // the rows only while they don't fill the view.
    RightClick(FView.viewport(),
               row < 0 ? QPoint(5, FView.viewport()->height() - 2) : Reveal(FView.model()->index(row, column)));
    // Null when the click opened no menu, which tests use to check that none is offered.
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

} // namespace quorrel::test
