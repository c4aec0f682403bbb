// What every list does, whatever its rows are: painting, sorting, filtering, selection, the column chooser and the
// saved layout. Rows are item numbers here; TRecordList gives them their type.
#pragma once

#include "client/config.h"
#include "model/colors.h"
#include "ui/widgets/list_model.h"
#include "ui/widgets/prompts.h"
#include "ui/widgets/sort_list.h"

#include <QTreeView>

namespace quorrel {

class TListHeader;

enum TSorting { soNone, soOneColumn, soManyColumns };

struct TListOptions {
    QString Name;
    QString EmptyText = "No Records";
    TSorting Sorting = soNone;
    std::optional<int> SortColumn; ///< At the start, ascending.
    bool MultiSelect = false;
    bool RightClickSelects = true;
    bool Chooser = false;       ///< A right click on the header opens the column chooser.
    bool StretchLast = false;   ///< The last column takes the width that is left.
    TConfig* Layouts = nullptr; ///< Where the layout is kept, under Name. It must outlive the list.
};

class TListView : public QTreeView {
    Q_OBJECT

public:
    ~TListView() override;

    /// Shows the rows whose search text holds the filter, without regard to ASCII case. New rows end the filter.
    void ApplyFilter(const QString& filter);
    void SelectFirst();
    void SetHeaderText(int column, const QString& text) { FModel->SetHeader(column, text); }
    void CenterHeader(int column) { FModel->CenterHeader(column); }
    /// One line for each selected row: the visible columns as displayed, between tabs.
    QString SelectionAsText() const;

signals:
    void SelectionChanged();
    /// A right click, or the menu key. `column` is -1 beside the columns.
    void PopupRequested(const QPoint& screenPosition, int column);
    /// A double click, or Enter.
    void RowActivated();

protected:
    struct THeading {
        const char* Text;
        int Width; ///< In characters; the heading itself always fits.
    };
    /// `displayOrder` lists columns from the left, where that is not their own order.
    TListView(IPrompts& prompts, const TListOptions& options, const std::vector<THeading>& headings,
              const std::vector<int>& displayOrder);

    virtual TValue CellValue(int item, int column) const = 0;
    virtual TValue SortKey(int item, int column) const = 0;
    virtual std::optional<TColor> CellColor(int item, int column) const = 0;
    virtual QIcon CellIcon(int item, int column) const = 0;
    virtual std::string_view CellHint(int item, int column) const = 0;
    virtual std::string SearchText(int item) const = 0;

    /// Shows the items 0 to count - 1 in the current sort order, with nothing selected.
    void ShowItems(int count);
    void ShowTree(const std::vector<int>& parents);
    /// The top-level rows that are shown, from the top.
    const std::vector<int>& ShownItems() const { return FModel->TopItems(); }
    /// From the top.
    std::vector<int> SelectedItems() const;
    /// The selected row that the user came to last.
    std::optional<int> CurrentItem() const;
    void SelectRow(int row);

    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index, const QEvent* event) const override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
    QVariant CellData(int item, int column, int role) const;
    void LoadVSTLayout();
    void SaveVSTLayout();
    void SortBy(int column, bool addColumn);
    void SortItems();
    void ShowAgain();
    void RequestPopupAtCursor();
    void RestoreCursor();
    int CursorColumn() const;
    std::vector<int> VisibleColumns() const;

    const TListOptions FOptions;
    TSortList FSortList;
    TListModel* const FModel;
    TListHeader* const FHeader;
    std::vector<int> FOrder; ///< Every item of a flat list, hidden or not, as sorted.
    std::string FFilter;
    int FCursorColumn = -1; ///< Where the cursor was last. It outlasts the rows.
};

} // namespace quorrel
