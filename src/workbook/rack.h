// The drawing of one rack: a silver frame under its label, with shelves stacked inside from the top down.
#pragma once

#include "workbook/drawer_shelves.h"
#include "workbook/face_plate_shelves.h"
#include "workbook/plain_shelves.h"

#include <memory>

namespace quorrel {

inline constexpr int RLWidth = 38;
inline constexpr int RLHeight = 113;

/// The drawing is the same for all of them.
enum TRackType { rt3M, rtOFTP, rtCombo, rtHDF };

class TRack {
public:
    TRack(TRackType rackType, TNodeRoute rackRoute, int col, int row);

    const TRect& RackRect() const { return FRackRect; }
    int Left() const { return FRackRect.Left; }
    int Top() const { return FRackRect.Top; }
    // Shelves that are there already keep their cells.
    void SetLeft(int value) { FRackRect = FRackRect.MovedTo(value, Top()); }
    void SetTop(int value) { FRackRect = FRackRect.MovedTo(Left(), value); }

    // The shelf of that kind and number. One that is missing is added below the others, even past the rack's end.
    /// A new 3M shelf brings the slack shelf below it along.
    TShelf12Drawer& Get3MShelf(std::int64_t shelfNo);
    TShelfFACT& GetFACTShelf(std::int64_t shelfNo);
    TShelfFOMS& GetFOMSShelf(std::int64_t shelfNo);
    TShelfOFTP3F& GetOFTP3Shelf(std::int64_t shelfNo);
    TShelfOFTP4F& GetOFTP4Shelf(std::int64_t shelfNo);
    TShelfSlack& GetSlackShelf(std::int64_t shelfNo);
    bool HasShelves() const { return !FShelfList.empty(); }

    void DrawRack(TWorksheet& sheet) const;

    std::string RackLabel;
    TRackType RackType;
    TNodeRoute RackRoute;      ///< Decides the sheet.
    TWorksheet* AWS = nullptr; ///< That sheet, once the rack has been placed.

private:
    static constexpr int cBandRows = 5;
    static constexpr int cRowsBetweenShelves = 2;

    TRect TopRect() const { return FRackRect.WithHeight(cBandRows - 1); }
    TRect BottomRect() const { return PlaceRectNextTo(LeftRect(), TopRect(), ntpBelow); }
    TRect ShelfRegion() const;
    TRect LeftMount() const { return ShelfRegion().WithWidth(0); }
    TRect RightMount() const { return LeftMount().Offset(ShelfRegion().Width(), 0); }
    TRect LeftRect() const { return LeftMount().Offset(-1, 0); }
    TRect RightRect() const { return RightMount().Offset(1, 0); }

    template <class TShelf>
    TShelf* FindShelf(std::int64_t shelfNo) const;
    template <class TShelf>
    TShelf& AddShelf(std::int64_t shelfNo, int height);
    template <class TShelf>
    TShelf& GetShelf(std::int64_t shelfNo, int height);

    TRect FRackRect;
    int FNextShelfPos = cRowsBetweenShelves; ///< Rows from the top of the shelf region.
    std::vector<std::unique_ptr<TBaseShelf>> FShelfList;
};

} // namespace quorrel
