// A rectangle of cells.
#pragma once

namespace quorrel {

/// First and last column and row, all inclusive and counted from 0. So a width of 3 covers four columns.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    static TRect OfCell(int row, int col) { return {col, row, col, row}; }

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    int ColCount() const { return Width() + 1; }
    int RowCount() const { return Height() + 1; }
    bool StartsAt(int row, int col) const { return row == Top && col == Left; }

    TRect WithWidth(int width) const { return {Left, Top, Left + width, Bottom}; }
    TRect WithHeight(int height) const { return {Left, Top, Right, Top + height}; }
    TRect Offset(int dx, int dy) const { return {Left + dx, Top + dy, Right + dx, Bottom + dy}; }
    TRect MovedTo(int x, int y) const { return Offset(x - Left, y - Top); }
    TRect TopLeft() const { return OfCell(Top, Left); }

    bool operator==(const TRect&) const = default;
};

} // namespace quorrel
