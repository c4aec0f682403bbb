#include "ui/widgets/list_view.h"

#include "model/text.h"
#include "ui/widgets/column_chooser.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/list_delegate.h"
#include "ui/widgets/list_header.h"

#include <QKeyEvent>
#include <QMetaMethod>
#include <QPainter>
#include <QScrollBar>

#include <numeric>

namespace quorrel {
namespace {

constexpr TColor cSavedLayoutSelection = 0xDC0000;

QString DisplayText(const TValue& value)
{
    if (const auto* text = std::get_if<std::string>(&value))
        return ToQString(*text);
    if (const auto* integer = std::get_if<std::int64_t>(&value))
        return QString::number(*integer);
    const auto* real = std::get_if<double>(&value);
    return real ? ToQString(GeneralNumber(*real)) : QString();
}

/// A cell that would break the columns or the lines goes into quotes, as spreadsheets expect.
QString ClipboardCell(QString text)
{
    const bool quoted = text.contains('\t') || text.contains('"') || text.contains('\n');
    return quoted ? '"' + text.replace('"', "\"\"") + '"' : text;
}

template <class THeadings>
QStringList TextsOf(const THeadings& headings)
{
    QStringList texts;
    for (const auto& heading : headings)
        texts.append(heading.Text);
    return texts;
}

} // namespace

TListView::TListView(IPrompts& prompts, const TListOptions& options, const std::vector<THeading>& headings,
                     const std::vector<int>& displayOrder)
    : FOptions(options), FModel(new TListModel(TextsOf(headings), std::bind_front(&TListView::CellData, this), this)),
      FHeader(new TListHeader(FSortList))
{
    setObjectName(options.Name);
    setHeader(FHeader);
    setModel(FModel);
    setItemDelegate(new TListDelegate(this));
    setUniformRowHeights(true);
    setRootIsDecorated(false);
    setHorizontalScrollMode(ScrollPerPixel);
    setSelectionMode(options.MultiSelect ? ExtendedSelection : SingleSelection);

    FHeader->setFirstSectionMovable(true);
    FHeader->setSectionsClickable(options.Sorting != soNone);
    FHeader->setStretchLastSection(options.StretchLast);
    const QFontMetrics metrics = fontMetrics();
    for (int column = 0; const auto& [text, width] : headings)
        FHeader->resizeSection(column++, std::max(metrics.horizontalAdvance('0') * width + metrics.height() / 2,
                                                  metrics.horizontalAdvance(text) + metrics.height() * 3 / 2));
    for (int position = 0; const int column : displayOrder)
        FHeader->moveSection(FHeader->visualIndex(column), position++);
    if (options.SortColumn)
        FSortList.SetSortColumn(*options.SortColumn);
    LoadVSTLayout();

    connect(this, &QTreeView::doubleClicked, this, &TListView::RowActivated);
    connect(FHeader, &TListHeader::LeftClicked, this, &TListView::SortBy);
    if (options.Chooser)
        connect(FHeader, &TListHeader::RightClicked, this, [this, &prompts](int column) {
            if (TColChooser::Execute(prompts, *FHeader, column) != mrOK)
                return;
            doItemsLayout(); // Rows that were laid out without a column have no height.
            RestoreCursor();
        });
}

TListView::~TListView()
{
    SaveVSTLayout();
}

void TListView::LoadVSTLayout()
{
    const TTree* tree = FOptions.Layouts ? FOptions.Layouts->GetTree(FOptions.Name.toStdString()) : nullptr;
    if (!tree || tree->ColArray.empty())
        return;
    FHeader->ApplyLayout(tree->ColArray);
    QPalette colors = palette();
    colors.setColor(QPalette::Active, QPalette::Highlight, ToQColor(cSavedLayoutSelection));
    colors.setColor(QPalette::Active, QPalette::HighlightedText, Qt::white);
    setPalette(colors);
}

void TListView::SaveVSTLayout()
{
    if (FOptions.Layouts)
        FOptions.Layouts->AddTree({FOptions.Name.toStdString(), FHeader->Layout()});
}

QVariant TListView::CellData(int item, int column, int role) const
{
    if (role == Qt::DisplayRole)
        return DisplayText(CellValue(item, column));
    if (role == Qt::BackgroundRole) {
        const auto color = CellColor(item, column);
        return color ? ToQColor(*color) : QVariant();
    }
    if (role == Qt::DecorationRole) {
        const QIcon icon = CellIcon(item, column);
        return icon.isNull() ? QVariant() : icon;
    }
    return role == Qt::ToolTipRole ? ToQString(CellHint(item, column)) : QVariant();
}

void TListView::ShowItems(int count)
{
    FOrder.resize(count);
    std::iota(FOrder.begin(), FOrder.end(), 0);
    FFilter.clear();
    SortItems();
    FModel->ShowList(FOrder);
    RestoreCursor();
}

void TListView::ShowTree(const std::vector<int>& parents)
{
    setRootIsDecorated(true);
    FModel->ShowTree(parents);
}

void TListView::SortBy(int column, bool addColumn)
{
    if (addColumn && FOptions.Sorting == soManyColumns)
        FSortList.AddSortColumn(column);
    else
        FSortList.SetSortColumn(column);
    SortItems();
    ShowAgain();
    FHeader->viewport()->update();
}

void TListView::SortItems()
{
    // One stable pass for each column, the least important first, works out each key only once.
    std::vector<TValue> keys;
    for (auto by = FSortList.SortItems().rbegin(); by != FSortList.SortItems().rend(); ++by) {
        keys.resize(FOrder.size());
        for (const int item : FOrder)
            keys[item] = SortKey(item, by->ColIdx);
        std::ranges::stable_sort(FOrder, [&](int a, int b) { return by->CompareData(keys[a], keys[b]) < 0; });
    }
}

void TListView::ApplyFilter(const QString& filter)
{
    FFilter = UpperCase(filter.toStdString());
    ShowAgain();
}

/// Shows the items after a sort or a filter. Those that stay in view stay selected.
void TListView::ShowAgain()
{
    std::vector<bool> wasSelected(FOrder.size());
    for (const int item : SelectedItems())
        wasSelected[item] = true;
    const std::optional<int> current = CurrentItem();
    const int scrolledTo = horizontalScrollBar()->value();

    std::vector<int> shown = FOrder;
    if (!FFilter.empty())
        std::erase_if(shown, [this](int item) { return SearchText(item).find(FFilter) == std::string::npos; });
    FModel->ShowList(shown);

    QItemSelection selection;
    for (int row = 0, first = 0; row < std::ssize(shown); ++row) {
        if (shown[row] == current)
            selectionModel()->setCurrentIndex(FModel->index(row, CursorColumn()), QItemSelectionModel::NoUpdate);
        if (!wasSelected[shown[row]])
            first = row + 1;
        else if (row + 1 == std::ssize(shown) || !wasSelected[shown[row + 1]])
            selection.select(FModel->index(first, 0), FModel->index(row, FModel->columnCount() - 1));
    }
    selectionModel()->select(selection, QItemSelectionModel::Select);
    RestoreCursor();
    horizontalScrollBar()->setValue(scrolledTo);
}

std::vector<int> TListView::SelectedItems() const
{
    std::vector<int> items;
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        const QModelIndex parent = range.parent();
        for (int row = range.top(); row <= range.bottom(); ++row)
            items.push_back(TListModel::ItemAt(FModel->index(row, 0, parent)));
    }
    // The items of a tree are numbered from the top; those of a list lie as they were sorted.
    std::vector<int> place(FOrder.size());
    for (int row = 0; const int item : FOrder)
        place[item] = row++;
    std::ranges::sort(items, {}, [&](int item) { return place.empty() ? item : place[item]; });
    items.erase(std::unique(items.begin(), items.end()), items.end());
    return items;
}

std::optional<int> TListView::CurrentItem() const
{
    if (selectionModel()->isSelected(currentIndex()))
        return TListModel::ItemAt(currentIndex());
    const std::vector<int> selected = SelectedItems();
    return selected.empty() ? std::nullopt : std::optional(selected.front());
}

void TListView::SelectRow(int row)
{
    const int scrolledTo = horizontalScrollBar()->value();
    selectionModel()->setCurrentIndex(FModel->index(row, CursorColumn()),
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    horizontalScrollBar()->setValue(scrolledTo);
}

void TListView::SelectFirst()
{
    if (!ShownItems().empty())
        SelectRow(0);
}

/// Puts the cursor back into its column, after new rows or a change of the columns. It selects and scrolls nothing.
void TListView::RestoreCursor()
{
    QModelIndex row = currentIndex();
    if (!row.isValid() && hasFocus() && !ShownItems().empty()) // Otherwise the cursor comes with the focus.
        row = indexAt({0, 0});
    if (!row.isValid())
        return;
    setAutoScroll(false);
    selectionModel()->setCurrentIndex(row.siblingAtColumn(CursorColumn()), QItemSelectionModel::NoUpdate);
    setAutoScroll(true);
}

/// The column where the cursor was last or, when that is hidden, its visible neighbour.
int TListView::CursorColumn() const
{
    const std::vector<int> columns = VisibleColumns();
    for (const int column : columns) {
        if (FHeader->visualIndex(column) >= FHeader->visualIndex(FCursorColumn))
            return column;
    }
    return columns.empty() ? 0 : columns.back();
}

std::vector<int> TListView::VisibleColumns() const
{
    std::vector<int> columns;
    for (int position = 0; position < FHeader->count(); ++position) {
        if (const int column = FHeader->logicalIndex(position); !isColumnHidden(column))
            columns.push_back(column);
    }
    return columns;
}

QString TListView::SelectionAsText() const
{
    const std::vector<int> columns = VisibleColumns();
    QString text;
    for (const int item : SelectedItems()) {
        QStringList cells;
        for (const int column : columns)
            cells.append(ClipboardCell(DisplayText(CellValue(item, column))));
        text += cells.join('\t') + '\n';
    }
    return text;
}

void TListView::paintEvent(QPaintEvent* event)
{
    QTreeView::paintEvent(event);
    if (!ShownItems().empty())
        return;
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::Text)); // Some dark palettes leave PlaceholderText black.
    painter.setOpacity(0.6);
    painter.drawText(viewport()->rect(), Qt::AlignCenter, FOptions.EmptyText);
}

void TListView::keyPressEvent(QKeyEvent* event)
{
    if (event->keyCombination() == (Qt::SHIFT | Qt::Key_F10))
        RequestPopupAtCursor();
    else if (IsEnter(*event) && selectionModel()->hasSelection() &&
             isSignalConnected(QMetaMethod::fromSignal(&TListView::RowActivated)))
        emit RowActivated();
    else
        QTreeView::keyPressEvent(event);
}

void TListView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::RightButton || FOptions.RightClickSelects)
        QTreeView::mousePressEvent(event);
}

void TListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        QTreeView::mouseDoubleClickEvent(event);
}

void TListView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::RightButton) // Below the rows, that would clear the selection.
        QTreeView::mouseReleaseEvent(event);
}

void TListView::contextMenuEvent(QContextMenuEvent* event)
{
    if (event->reason() == QContextMenuEvent::Keyboard)
        RequestPopupAtCursor();
    else
        emit PopupRequested(event->globalPos(), columnAt(event->pos().x()));
}

void TListView::RequestPopupAtCursor()
{
    const QRect cell = visualRect(currentIndex()) & viewport()->rect();
    emit PopupRequested(viewport()->mapToGlobal(cell.bottomLeft()), currentIndex().column());
}

/// In a list for one row, Ctrl does not take the selection away.
QItemSelectionModel::SelectionFlags TListView::selectionCommand(const QModelIndex& index, const QEvent* event) const
{
    const auto command = QTreeView::selectionCommand(index, event);
    return !FOptions.MultiSelect && command & QItemSelectionModel::Deselect ? QItemSelectionModel::NoUpdate : command;
}

void TListView::selectionChanged(const QItemSelection&, const QItemSelection&)
{
    viewport()->update(); // The base class would visit every selected cell.
    emit SelectionChanged();
}

void TListView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    if (current.isValid())
        FCursorColumn = current.column();
    QTreeView::currentChanged(current, previous);
}

/// Left and right go from cell to cell, since the column can decide which menu opens.
QModelIndex TListView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    if (!currentIndex().isValid())
        return FModel->index(0, CursorColumn());
    const std::vector<int> columns = VisibleColumns();
    const auto at = std::ranges::find(columns, currentIndex().column());
    if ((action != MoveLeft && action != MoveRight) || rootIsDecorated() || at == columns.end())
        return QTreeView::moveCursor(action, modifiers);
    const auto position =
        std::clamp<std::ptrdiff_t>(at - columns.begin() + (action == MoveLeft ? -1 : 1), 0, std::ssize(columns) - 1);
    const QModelIndex next = currentIndex().siblingAtColumn(columns[position]);
    selectionModel()->setCurrentIndex(next, QItemSelectionModel::NoUpdate);
    return next;
}

} // namespace quorrel
