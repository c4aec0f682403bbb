// Numbers the distinct formats, fonts or colours of a workbook, so that a file states each of them once.
#pragma once

#include <algorithm>
#include <vector>

namespace quorrel {

/// A plain list: a workbook has a few dozen at most, and a cell is usually like the one before it.
template <class T>
class TCatalog {
public:
    /// Adds the item when it is new.
    int IndexOf(const T& item)
    {
        if (FItems.empty() || FItems[FLatest] != item) {
            FLatest = static_cast<int>(std::ranges::find(FItems, item) - FItems.begin());
            if (FLatest == Count())
                FItems.push_back(item);
        }
        return FLatest;
    }

    const std::vector<T>& Items() const { return FItems; }
    int Count() const { return static_cast<int>(FItems.size()); }

private:
    std::vector<T> FItems;
    int FLatest = 0;
};

} // namespace quorrel
