// What all shelves of a rack drawing have in common, and the strokes that racks and shelves are drawn with.
#pragma once

#include "sheets/worksheet.h"

namespace quorrel {

inline constexpr TCellColor cSilver = 0xC0C0C0;
inline constexpr TCellColor cYellow = 0x00FFFF;

// In rows.
inline constexpr int Shelf12DHeight = 24;
inline constexpr int ShelfOFTPHeight = 6;
inline constexpr int ShelfFOMSHeight = 4;
inline constexpr int ShelfSlackHeight = 4;

enum TNextToPos : std::uint8_t { ntpLeft, ntpRight, ntpAbove, ntpBelow };

/// `targetRect`, moved so that it touches the given side of `refRect`.
TRect PlaceRectNextTo(const TRect& refRect, const TRect& targetRect, TNextToPos nextToPos);

enum TFontWeight { fwRegular, fwBold };

// These three touch the top-left cell only, which stands for the whole of a merged rectangle.
void SetBorderOutline(TWorksheet& sheet, const TRect& cellArea);
void SetTextCell(TWorksheet& sheet, const TRect& cellArea, std::string text, TFontWeight weight, int size);
void Highlight(TWorksheet& sheet, const TRect& cellArea);

/// Merged and outlined.
void DrawBox(TWorksheet& sheet, const TRect& cellArea);
/// A silver box: a piece of the rack or of a shelf's housing.
void DrawMetal(TWorksheet& sheet, const TRect& cellArea);

class TBaseShelf {
public:
    /// Takes all columns of the region, and `height` rows from `fromTop` rows below its top.
    TBaseShelf(const TRect& shelfRegion, int fromTop, int height)
        : ShelfRect(shelfRegion.WithHeight(height - 1).Offset(0, fromTop))
    {}
    virtual ~TBaseShelf() = default;

    virtual void DrawShelf(TWorksheet& sheet) const = 0;

    const TRect ShelfRect;
    std::int64_t ShelfNo = 0;

protected:
    // At the two ends of the shelf, over all its rows.
    TRect LeftBracket(int width) const { return ShelfRect.WithWidth(width); }
    TRect RightBracket(int width) const { return LeftBracket(width).Offset(ShelfRect.Width() - width, 0); }
    /// The shelf without that many columns at each end.
    TRect Inset(int columns) const { return ShelfRect.WithWidth(ShelfRect.Width() - 2 * columns).Offset(columns, 0); }

    void DrawShelfNo(TWorksheet& sheet, const TRect& bracket) const;
};

} // namespace quorrel
