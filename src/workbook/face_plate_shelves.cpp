/*
 * Lays out a shelf of face plates when it is constructed and paints it in DrawShelf. The
 * rectangles stay fixed from then on, LabelFace fills in texts by face number at any time before
 * drawing, and a line without text is left uncoloured.
 */
#include "workbook/face_plate_shelves.h"

namespace quorrel {
namespace {

void DrawLine(TWorksheet& sheet, const TRect& line, const std::string& text, TFontWeight weight, int size)
{
    sheet.MergeCells(line);
    SetTextCell(sheet, line, text, weight, size);
    if (!text.empty())
        Highlight(sheet, line);
}

void DrawFace(TWorksheet& sheet, const TFacePlate& face)
{
    SetBorderOutline(sheet, face.TFRect());
    DrawLine(sheet, face.TFRect(), face.TFNo, fwBold, 10);
    DrawLine(sheet, face.SysRect(), face.TFSys, fwRegular, 8);
    DrawLine(sheet, face.PosRect(), face.TFPos, fwRegular, 8);
}

} // namespace

TFacePlateShelf::TFacePlateShelf(const TRect& shelfRegion, int fromTop, int height, TModel model)
    : TBaseShelf(shelfRegion, fromTop, height), FLeftBracketRect(LeftBracket(model.BracketWidth))
{
    // One column stays free between two faces, none beside the brackets. A width of 6 spans 7
    // columns, so the four-face model takes 3 + 4 * 7 + 3 + 3 = 37 columns, exactly a rack's shelf
    // region.
    TRect before = FLeftBracketRect;
    for (int number = 1; number <= model.FaceCount; ++number) {
        const TRect face = PlaceRectNextTo(before, ShelfRect.WithWidth(model.FaceWidth), ntpRight);
        FFaces.push_back({.FaceNo = number, .FaceRect = face});
        before = GapAfter(face);
    }
}

void TFacePlateShelf::LabelFace(int faceNo, const std::string& tfNo, const std::string& tfSys, const std::string& tfPos)
{
    if (faceNo < 1 || faceNo > std::ssize(FFaces))
        return;
    TFacePlate& face = FFaces[faceNo - 1];
    face.TFNo = tfNo;
    face.TFSys = tfSys;
    face.TFPos = tfPos;
}

void TFacePlateShelf::DrawShelf(TWorksheet& sheet) const
{
    DrawBox(sheet, FLeftBracketRect);
    SetTextCell(sheet, FLeftBracketRect, "", fwBold, 14);
    for (const TFacePlate& face : FFaces) {
        DrawFace(sheet, face);
        if (&face != &FFaces.back())
            DrawBox(sheet, GapAfter(face.FaceRect));
    }
    // Copies the left bracket's size and stands directly against the last face, so FFaces must not
    // be empty.
    const TRect rightBracket = PlaceRectNextTo(FFaces.back().FaceRect, FLeftBracketRect, ntpRight);
    DrawBox(sheet, rightBracket);
    DrawShelfNo(sheet, rightBracket);
}

} // namespace quorrel
