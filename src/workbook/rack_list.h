// The racks of a site, and their places: side by side on one sheet for each route.
#pragma once

#include "sheets/workbook.h"
#include "workbook/rack.h"

namespace quorrel {

// The left columns of a sheet's first two racks. The others follow at the same pitch.
inline constexpr int RLOneLeft = 2;
inline constexpr int RLTwoLeft = 44;

class TRackList {
public:
    /// The rack of that label. One that is there already keeps its route and its type.
    TRack& AddRack(TNodeRoute route, const std::string& rackPos, TRackType rackType);
    /// Drops the rack when its label is taken.
    void AddRack(std::unique_ptr<TRack> rack);

    /// Null when no rack has exactly this label.
    TRack* GetRack(std::string_view rackPos) const;
    bool HasRack(std::string_view rackPos) const { return GetRack(rackPos) != nullptr; }
    /// In the order of their creation.
    const std::vector<std::unique_ptr<TRack>>& RL() const { return FRacks; }
    int Count() const { return static_cast<int>(FRacks.size()); }
    /// The left column for the next rack of the route.
    int CountRacks(TNodeRoute route) const;

    /// Gives every rack its sheet and its column.
    void DrawRacks(TWorkbook& workbook);
    /// The sheet of that name; a new one is ruled in small squares.
    static TWorksheet& AddWorksheet(TWorkbook& workbook, const std::string& caption);

private:
    std::vector<std::unique_ptr<TRack>> FRacks;
};

} // namespace quorrel
