/*
 * Keeps the racks of a site, unique by label, and assigns them to one sheet for each route.
 * AddRack gives a new rack its column straight away, because shelves take their cells from it;
 * DrawRacks later only sets sheet and column, and the painting is left to TRack::DrawRack.
 */
#include "workbook/rack_list.h"

namespace quorrel {
namespace {

constexpr int cRackTop = 5;
constexpr int cSquareRows = 130;
constexpr double cSquareSize = 10;

int LeftColumn(std::ptrdiff_t racksBefore)
{
    // The pitch is 44 - 2 = 42, so racks start at columns 2, 44 and 86. A rack covers 39 columns,
    // which leaves 3 free.
    return RLOneLeft + static_cast<int>(racksBefore) * (RLTwoLeft - RLOneLeft);
}

std::string SheetName(TNodeRoute route)
{
    return EnumToStr(cNodeRoute, route) + (route == nrAB ? " Route" : "-Route");
}

} // namespace

TRack& TRackList::AddRack(TNodeRoute route, const std::string& rackPos, TRackType rackType)
{
    if (TRack* known = GetRack(rackPos))
        return *known;
    // CountRacks runs before the new rack joins the list, so it counts only those before it.
    TRack& rack = *FRacks.emplace_back(std::make_unique<TRack>(rackType, route, CountRacks(route), cRackTop));
    rack.RackLabel = rackPos;
    return rack;
}

void TRackList::AddRack(std::unique_ptr<TRack> rack)
{
    if (rack && !HasRack(rack->RackLabel))
        FRacks.push_back(std::move(rack));
}

TRack* TRackList::GetRack(std::string_view rackPos) const
{
    const auto found = std::ranges::find(FRacks, rackPos, &TRack::RackLabel);
    return found == FRacks.end() ? nullptr : found->get();
}

int TRackList::CountRacks(TNodeRoute route) const
{
    return LeftColumn(std::ranges::count(FRacks, route, &TRack::RackRoute));
}

void TRackList::DrawRacks(TWorkbook& workbook)
{
    for (const TNodeRoute route : {nrA, nrB, nrAB}) {
        for (int placed = 0; const auto& rack : FRacks) {
            if (rack->RackRoute != route)
                continue;
            rack->AWS = &AddWorksheet(workbook, SheetName(route));
            // Arrives at the same column that AddRack(route, ...) chose, as long as the rack's
            // route has not changed since. A different column would part the frame from its
            // shelves.
            rack->SetLeft(LeftColumn(placed++));
        }
    }
}

TWorksheet& TRackList::AddWorksheet(TWorkbook& workbook, const std::string& caption)
{
    if (TWorksheet* known = workbook.FindWorksheet(caption))
        return *known;
    TWorksheet& sheet = workbook.AddWorksheet(caption);
    for (int row = 0; row < cSquareRows; ++row)
        sheet.RowHeights.Custom[row] = cSquareSize;
    sheet.ColWidths.Default = cSquareSize;
    sheet.ShowGridLines = false;
    return sheet;
}

} // namespace quorrel
