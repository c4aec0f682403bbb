// The typed list that every window uses. A list is described by one table with a row for each column.
#pragma once

#include "model/text.h"
#include "ui/widgets/list_view.h"

namespace quorrel {

template <class T>
struct TListColumn {
    /// A member, a getter or a function of the row that gives a text or a number.
    using TGetter = std::function<TValue(const T&)>;

    const char* Header;
    int Width; ///< In characters.
    TGetter Shows;
    std::optional<TColor> Color;
    TGetter SortsBy; ///< What it shows, unless given.
};

template <class T>
using TListColumns = std::vector<TListColumn<T>>;

inline std::string CreatedOnStr(const TOrm& row)
{
    return TimeStampStr(row.CreatedOn);
}

inline std::string EditedOnStr(const TOrm& row)
{
    return TimeStampStr(row.EditedOn);
}

/// It borrows its rows: they must stay alive until it is given others.
template <class T>
class TRecordList : public TListView {
public:
    using TRows = std::vector<const T*>;

    TRecordList(IPrompts& prompts, const TListOptions& options, TListColumns<T> columns,
                const std::vector<int>& displayOrder = {})
        : TListView(prompts, options, Headings(columns), displayOrder), FColumns(std::move(columns))
    {}

    /// Colours whole rows, in place of the columns' own colours.
    std::function<std::optional<TColor>(const T&)> RowColor;
    /// Shown in the first column.
    std::function<QIcon(const T&)> RowIcon;
    std::function<std::string_view(const T&, int column)> Hint;

    /// Shows all these rows, in the current sort order, with nothing selected.
    void SetRows(TRows rows)
    {
        FRows = std::move(rows);
        ShowItems(static_cast<int>(FRows.size()));
    }

    void SetRows(const std::vector<T>& rows) { SetRows(Borrow(rows)); }
    void SetRows(std::vector<T>&&) = delete;
    void Clear() { SetRows(TRows()); }

    /// Shows the rows, given from the top, as a tree. `parents` holds the place of each row's parent among them.
    void SetTree(const std::vector<T>& rows, const std::vector<int>& parents)
    {
        FRows = Borrow(rows);
        ShowTree(parents);
    }

    TRows SelectedRows() const
    {
        TRows rows;
        for (const int item : SelectedItems())
            rows.push_back(FRows[item]);
        return rows;
    }

    const T* FirstSelected() const
    {
        const TRows rows = SelectedRows();
        return rows.empty() ? nullptr : rows.front();
    }

    /// The selected row that the user came to last.
    const T* Current() const
    {
        const auto item = CurrentItem();
        return item ? FRows[*item] : nullptr;
    }

    const T* FirstShown() const { return ShownItems().empty() ? nullptr : FRows[ShownItems().front()]; }

    /// The key of the first selected row; 0 when there is none.
    template <class TKey>
    TID Bookmark(TKey key) const
    {
        const T* row = FirstSelected();
        return row ? std::invoke(key, *row) : 0;
    }

    /// Selects the row with that key, if there is one; for bookmark 0, the first row.
    template <class TKey>
    void GoToBookmark(TKey key, TID bookmark)
    {
        if (bookmark == 0)
            return SelectFirst();
        for (int row = static_cast<int>(ShownItems().size()) - 1; row >= 0; --row) {
            if (std::invoke(key, *FRows[ShownItems()[row]]) == bookmark)
                return SelectRow(row);
        }
    }

private:
    static std::vector<THeading> Headings(const TListColumns<T>& columns)
    {
        std::vector<THeading> headings;
        for (const auto& column : columns)
            headings.push_back({column.Header, column.Width});
        return headings;
    }

    static TRows Borrow(const std::vector<T>& rows)
    {
        TRows borrowed;
        borrowed.reserve(rows.size());
        for (const T& row : rows)
            borrowed.push_back(&row);
        return borrowed;
    }

    TValue CellValue(int item, int column) const override { return FColumns[column].Shows(*FRows[item]); }

    TValue SortKey(int item, int column) const override
    {
        const auto& sortsBy = FColumns[column].SortsBy;
        return sortsBy ? sortsBy(*FRows[item]) : CellValue(item, column);
    }

    std::optional<TColor> CellColor(int item, int column) const override
    {
        return RowColor ? RowColor(*FRows[item]) : FColumns[column].Color;
    }

    QIcon CellIcon(int item, int column) const override
    {
        return RowIcon && column == 0 ? RowIcon(*FRows[item]) : QIcon();
    }
    std::string_view CellHint(int item, int column) const override { return Hint ? Hint(*FRows[item], column) : ""; }

    std::string SearchText([[maybe_unused]] int item) const override
    {
        if constexpr (requires(T row) { row.FullString(); })
            return FRows[item]->FullString();
        else
            return {};
    }

    const TListColumns<T> FColumns;
    TRows FRows;
};

} // namespace quorrel
