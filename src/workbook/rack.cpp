/*
 * Stacks shelves inside a rack's frame and draws both. The public getters look a shelf up by kind
 * and number and append it when it is missing, with FNextShelfPos remembering where the next one
 * starts. A shelf's cells are fixed when it is added, so the rack should have its final place by
 * then.
 */
#include "workbook/rack.h"

namespace quorrel {

TRack::TRack(TRackType rackType, TNodeRoute rackRoute, int col, int row)
    : RackType(rackType), RackRoute(rackRoute), FRackRect{col, row, col + RLWidth, row + RLHeight}
{}

TRect TRack::ShelfRegion() const
{
    return {FRackRect.Left + 1, FRackRect.Top + cBandRows, FRackRect.Right - 1, FRackRect.Bottom - cBandRows};
}

template <class TShelf>
TShelf* TRack::FindShelf(std::int64_t shelfNo) const
{
    // The cast keeps kinds apart, so a FOMS and a FACT shelf may share a number. Going backwards,
    // the newest match wins.
    for (auto shelf = FShelfList.rbegin(); shelf != FShelfList.rend(); ++shelf) {
        if (auto* found = dynamic_cast<TShelf*>(shelf->get()); found && found->ShelfNo == shelfNo)
            return found;
    }
    return nullptr;
}

template <class TShelf>
TShelf& TRack::AddShelf(std::int64_t shelfNo, int height)
{
    // FNextShelfPos starts at 2. A 3M shelf of 24 rows moves it to 28, and its slack shelf of 4
    // rows to 34. The list holds pointers, so references handed out earlier survive its growth.
    TBaseShelf& shelf = *FShelfList.emplace_back(std::make_unique<TShelf>(ShelfRegion(), FNextShelfPos, height));
    shelf.ShelfNo = shelfNo;
    FNextShelfPos += height + cRowsBetweenShelves;
    return static_cast<TShelf&>(shelf);
}

template <class TShelf>
TShelf& TRack::GetShelf(std::int64_t shelfNo, int height)
{
    TShelf* found = FindShelf<TShelf>(shelfNo);
    return found ? *found : AddShelf<TShelf>(shelfNo, height);
}

TShelf12Drawer& TRack::Get3MShelf(std::int64_t shelfNo)
{
    if (auto* found = FindShelf<TShelf12Drawer>(shelfNo))
        return *found;
    // The order of the two calls puts the slack shelf underneath. It takes the number before this
    // one: 3M shelf 5 brings slack shelf 4.
    auto& shelf = AddShelf<TShelf12Drawer>(shelfNo, Shelf12DHeight);
    AddShelf<TShelfSlack>(shelfNo - 1, ShelfSlackHeight);
    return shelf;
}

TShelfFACT& TRack::GetFACTShelf(std::int64_t shelfNo)
{
    return GetShelf<TShelfFACT>(shelfNo, ShelfFOMSHeight);
}

TShelfFOMS& TRack::GetFOMSShelf(std::int64_t shelfNo)
{
    return GetShelf<TShelfFOMS>(shelfNo, ShelfFOMSHeight);
}

TShelfOFTP3F& TRack::GetOFTP3Shelf(std::int64_t shelfNo)
{
    return GetShelf<TShelfOFTP3F>(shelfNo, ShelfOFTPHeight);
}

TShelfOFTP4F& TRack::GetOFTP4Shelf(std::int64_t shelfNo)
{
    return GetShelf<TShelfOFTP4F>(shelfNo, ShelfOFTPHeight);
}

TShelfSlack& TRack::GetSlackShelf(std::int64_t shelfNo)
{
    return GetShelf<TShelfSlack>(shelfNo, ShelfSlackHeight);
}

void TRack::DrawRack(TWorksheet& sheet) const
{
    for (const TRect& part : {TopRect(), BottomRect(), LeftRect(), RightRect()})
        DrawMetal(sheet, part);
    sheet.SetCellBorders(LeftMount());
    sheet.SetCellBorders(RightMount());
    SetTextCell(sheet, TopRect(), RackLabel, fwBold, 18);
    SetTextCell(sheet, BottomRect(), "", fwBold, 18);
    for (const auto& shelf : FShelfList)
        shelf->DrawShelf(sheet);
}

} // namespace quorrel
