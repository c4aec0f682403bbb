// The item model behind every list. It knows its rows only as item numbers, and asks for a cell when it is painted.
#pragma once

#include <QAbstractItemModel>

#include <functional>
#include <span>

namespace quorrel {

class TListModel : public QAbstractItemModel {
public:
    using TCellSource = std::function<QVariant(int item, int column, int role)>;
    static constexpr int cNoParent = -1;

    TListModel(QStringList headers, TCellSource cells, QObject* parent);

    /// A flat list of these items.
    void ShowList(std::vector<int> items);
    /// A tree of the items 0, 1, 2 ..., each below the item that `parents` names for it.
    void ShowTree(const std::vector<int>& parents);
    const std::vector<int>& TopItems() const { return FTopItems; }
    static int ItemAt(const QModelIndex& index) { return static_cast<int>(index.internalId()); }

    void SetHeader(int column, const QString& text);
    void CenterHeader(int column) { FCenteredHeader = column; }

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& = {}) const override { return static_cast<int>(FHeaders.size()); }
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int column, Qt::Orientation orientation, int role) const override;

private:
    struct TBranch {
        int Parent = cNoParent;
        int Row = 0; ///< Among its siblings.
        std::vector<int> Children;
    };

    std::span<const int> ItemsBelow(const QModelIndex& parent) const;

    QStringList FHeaders;
    int FCenteredHeader = -1;
    TCellSource FCells;
    std::vector<int> FTopItems;
    std::vector<TBranch> FBranches; ///< By item; empty in a flat list.
};

} // namespace quorrel
