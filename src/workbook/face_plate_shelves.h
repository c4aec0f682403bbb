// The OFTP shelves: three or four face plates side by side between two brackets.
#pragma once

#include "workbook/shelf.h"

namespace quorrel {

/// Three lines about the cable that ends on it.
struct TFacePlate {
    int FaceNo = 0;
    TRect FaceRect;
    std::string TFNo;  ///< The cable's name.
    std::string TFSys; ///< Its type.
    std::string TFPos; ///< Where its equipment side is.

    TRect TFRect() const { return FaceRect.WithHeight(1); }
    TRect SysRect() const { return TFRect().Offset(0, 2); }
    TRect PosRect() const { return TFRect().Offset(0, 4); }
};

class TFacePlateShelf : public TBaseShelf {
public:
    /// Replaces the texts of a face, counted from 1. A number that the shelf has no face for is ignored.
    void LabelFace(int faceNo, const std::string& tfNo, const std::string& tfSys, const std::string& tfPos);
    const std::vector<TFacePlate>& Faces() const { return FFaces; }

    void DrawShelf(TWorksheet& sheet) const override;

protected:
    struct TModel {
        int FaceCount = 0;
        int FaceWidth = 0;
        int BracketWidth = 0;
    };
    TFacePlateShelf(const TRect& shelfRegion, int fromTop, int height, TModel model);

private:
    TRect GapAfter(const TRect& face) const { return PlaceRectNextTo(face, ShelfRect.WithWidth(0), ntpRight); }

    TRect FLeftBracketRect;
    std::vector<TFacePlate> FFaces;
};

class TShelfOFTP3F final : public TFacePlateShelf {
public:
    TShelfOFTP3F(const TRect& shelfRegion, int fromTop, int height)
        : TFacePlateShelf(shelfRegion, fromTop, height, {.FaceCount = 3, .FaceWidth = 8, .BracketWidth = 3})
    {}
};

class TShelfOFTP4F final : public TFacePlateShelf {
public:
    TShelfOFTP4F(const TRect& shelfRegion, int fromTop, int height)
        : TFacePlateShelf(shelfRegion, fromTop, height, {.FaceCount = 4, .FaceWidth = 6, .BracketWidth = 2})
    {}
};

} // namespace quorrel
