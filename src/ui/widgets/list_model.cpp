#include "ui/widgets/list_model.h"

namespace quorrel {

TListModel::TListModel(QStringList headers, TCellSource cells, QObject* parent)
    : QAbstractItemModel(parent), FHeaders(std::move(headers)), FCells(std::move(cells))
{}

void TListModel::ShowList(std::vector<int> items)
{
    beginResetModel();
    FTopItems = std::move(items);
    FBranches.clear();
    endResetModel();
}

void TListModel::ShowTree(const std::vector<int>& parents)
{
    beginResetModel();
    FTopItems.clear();
    FBranches.assign(parents.size(), {});
    for (int item = 0; item < std::ssize(parents); ++item) {
        auto& siblings = parents[item] == cNoParent ? FTopItems : FBranches[parents[item]].Children;
        FBranches[item].Parent = parents[item];
        FBranches[item].Row = static_cast<int>(siblings.size());
        siblings.push_back(item);
    }
    endResetModel();
}

void TListModel::SetHeader(int column, const QString& text)
{
    FHeaders[column] = text;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

std::span<const int> TListModel::ItemsBelow(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return FTopItems;
    if (FBranches.empty() || parent.column() != 0)
        return {};
    return FBranches[ItemAt(parent)].Children;
}

QModelIndex TListModel::index(int row, int column, const QModelIndex& parent) const
{
    const auto items = ItemsBelow(parent);
    if (row < 0 || row >= std::ssize(items) || column < 0 || column >= FHeaders.size())
        return {};
    return createIndex(row, column, items[row]);
}

QModelIndex TListModel::parent(const QModelIndex& child) const
{
    const int parent = FBranches.empty() || !child.isValid() ? cNoParent : FBranches[ItemAt(child)].Parent;
    return parent == cNoParent ? QModelIndex() : createIndex(FBranches[parent].Row, 0, parent);
}

int TListModel::rowCount(const QModelIndex& parent) const
{
    return static_cast<int>(ItemsBelow(parent).size());
}

Qt::ItemFlags TListModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return {};
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | (FBranches.empty() ? Qt::ItemNeverHasChildren : Qt::NoItemFlags);
}

QVariant TListModel::data(const QModelIndex& index, int role) const
{
    return index.isValid() ? FCells(ItemAt(index), index.column(), role) : QVariant();
}

QVariant TListModel::headerData(int column, Qt::Orientation, int role) const
{
    if (role == Qt::DisplayRole)
        return FHeaders.value(column);
    if (role == Qt::TextAlignmentRole && column == FCenteredHeader)
        return Qt::AlignCenter;
    return {};
}

} // namespace quorrel
