// The columns that a list is sorted by, in order of priority.
#pragma once

#include "model/tables.h"

namespace quorrel {

enum TMySortDirection : std::uint8_t { msdNone, msdAscending, msdDescending };

struct TSortObj {
    int ColIdx = 0;
    TMySortDirection SortDir = msdNone;

    /// None, ascending, descending, and none again.
    void StepDirection();
    /// Negative when `a` comes first, positive when `b` does. Texts compare by their bytes, numbers by value.
    int CompareData(const TValue& a, const TValue& b) const;

    bool operator==(const TSortObj&) const = default;
};

class TSortList {
public:
    /// No column occurs twice, and none has the direction msdNone.
    const std::vector<TSortObj>& SortItems() const { return FSortItems; }
    TMySortDirection DirectionOf(int column) const;

    /// A plain click: the column becomes the only one, ascending, or reverses.
    void SetSortColumn(int column);
    /// A click with Ctrl: the column joins last, ascending; then descends; then leaves.
    void AddSortColumn(int column);
    void Reset() { FSortItems.clear(); }

private:
    std::vector<TSortObj> FSortItems;
};

} // namespace quorrel
