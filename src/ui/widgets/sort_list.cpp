/*
 * Keeps the sort columns in order of priority and turns clicks into changes of direction, while
 * CompareData applies one column's direction to a pair of values.
 */
#include "ui/widgets/sort_list.h"

namespace quorrel {

void TSortObj::StepDirection()
{
    SortDir = SortDir == msdNone ? msdAscending : SortDir == msdAscending ? msdDescending : msdNone;
}

int TSortObj::CompareData(const TValue& a, const TValue& b) const
{
    const auto order = a <=> b;
    // For 3 and 5 this is 0 - 1 = -1, so 3 comes first; descending negates it to 1.
    const int ascending = std::is_gt(order) - std::is_lt(order);
    return SortDir == msdAscending ? ascending : SortDir == msdDescending ? -ascending : 0;
}

TMySortDirection TSortList::DirectionOf(int column) const
{
    const auto item = std::ranges::find(FSortItems, column, &TSortObj::ColIdx);
    return item == FSortItems.end() ? msdNone : item->SortDir;
}

void TSortList::SetSortColumn(int column)
{
    FSortItems = {{column, DirectionOf(column) == msdAscending ? msdDescending : msdAscending}};
}

void TSortList::AddSortColumn(int column)
{
    auto item = std::ranges::find(FSortItems, column, &TSortObj::ColIdx);
    // A new column enters without a direction, so that the step below makes it ascending.
    // Inserting may move the storage, hence the new iterator.
    if (item == FSortItems.end())
        item = FSortItems.insert(item, {column, msdNone});
    item->StepDirection();
    if (item->SortDir == msdNone)
        FSortItems.erase(item);
}

} // namespace quorrel
