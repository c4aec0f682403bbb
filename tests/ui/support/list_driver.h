// Reads and clicks one list of a window. Columns are given by their index, or by their header text.
#pragma once

#include "ui/support/driver.h"

#include <QTreeView>

namespace quorrel::test {

class TListDriver {
public:
    /// It brings the tab that holds the list to the front.
    TListDriver(QWidget& window, const QString& name);

    QTreeView& View() const { return FView; }
    int RowCount() const { return FView.model()->rowCount(); }
    /// In the order of their indexes.
    TStrings Headers() const;
    TStrings Row(int row, const QModelIndex& parent = {}) const;
    TStrings Column(const QString& header) const;
    /// The texts of the selected rows in that column.
    TStrings Selected(const QString& header) const;
    /// As "#rrggbb"; empty for a cell without a colour.
    std::string Color(int row, int column) const;
    QModelIndex Index(int row, const QModelIndex& parent = {}) const { return FView.model()->index(row, 0, parent); }

    void Click(const QModelIndex& cell, Qt::KeyboardModifiers modifiers = {}) const;
    /// Clicks the first row, and the others with Ctrl.
    const TListDriver& Select(std::initializer_list<int> rows) const;
    const TListDriver& SelectAll() const;
    void DoubleClick(int row) const;
    void ClickHeader(const QString& header, Qt::KeyboardModifiers modifiers = {}) const;
    void RightClickHeader(const QString& header) const;
    /// Right-clicks a cell, or the space below the rows for row -1. Returns the menu that opened, if one did.
    QMenu* Menu(int row = -1, int column = 0) const;

private:
    int ColumnOf(const QString& header) const;
    QPoint Reveal(const QModelIndex& cell) const;
    QPoint RevealHeader(const QString& header) const;

    QTreeView& FView;
};

} // namespace quorrel::test
