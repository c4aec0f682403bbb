// One sheet of a workbook: cells, merged ranges and sizes. Rows and columns count from 0; sizes are points.
#pragma once

#include "sheets/cell.h"
#include "sheets/rect.h"

#include <map>
#include <vector>

namespace quorrel {

/// The heights of a sheet's rows, or the widths of its columns.
struct TSizes {
    double Default = 0;
    std::map<int, double> Custom;

    double Of(int index) const;
    /// How many rows or columns reach to the last custom size.
    int Count() const { return Custom.empty() ? 0 : Custom.rbegin()->first + 1; }
};

class TWorksheet {
public:
    // The most that any spreadsheet program takes. Writing beyond them throws std::out_of_range.
    static constexpr int cMaxRows = 1'048'576;
    static constexpr int cMaxCols = 16'384;

    explicit TWorksheet(std::string name) : FName(std::move(name)) {}

    const std::string& Name() const { return FName; }
    // How far cells have been written, formatted or merged.
    int RowCount() const { return static_cast<int>(FRows.size()); }
    int ColCount() const { return FColCount; }
    /// The same within one row.
    int ColCount(int row) const { return row < RowCount() ? static_cast<int>(FRows[row].size()) : 0; }

    /// A cell that was never touched is blank and has the default format.
    const TCell& Cell(int row, int col) const { return Slot(row, col).Cell; }
    void SetCellText(int row, int col, std::string text) { Touch(row, col).Cell.Value = std::move(text); }
    void SetCellNumber(int row, int col, double value) { Touch(row, col).Cell.Value = value; }

    /// Calls `change` with the format of every cell of the area.
    template <class TChange>
    void ChangeFormats(const TRect& area, TChange change)
    {
        Cover(area);
        for (int row = area.Top; row <= area.Bottom; ++row) {
            for (int col = area.Left; col <= area.Right; ++col)
                change(FRows[row][col].Cell.Format);
        }
    }
    void SetCellColors(const TRect& area, TCellColor color);
    void SetCellBorders(const TRect& area);

    /// Skips an inverted range and a single cell. Earlier ranges that it overlaps are dissolved.
    void MergeCells(const TRect& range);
    /// They never overlap. Each shows the value and the format of its top-left cell.
    const std::vector<TRect>& Merges() const { return FMerges; }
    /// The merged range that holds the cell, or else the cell alone.
    TRect RangeAt(int row, int col) const;
    /// The format in which a cell appears: that of its range.
    const TCellFormat& ShownFormat(int row, int col) const;

    TSizes RowHeights{.Default = 12.75};
    TSizes ColWidths{.Default = 48};
    bool ShowGridLines = true;

private:
    static constexpr int cNotMerged = -1;
    struct TSlot {
        TCell Cell;
        int Merge = cNotMerged; ///< Index into FMerges.
    };

    const TSlot& Slot(int row, int col) const;
    TSlot& Touch(int row, int col);
    void Cover(const TRect& area);
    void MarkMerge(const TRect& range, int index);
    void Unmerge(int index);

    std::string FName;
    std::vector<std::vector<TSlot>> FRows;
    int FColCount = 0;
    std::vector<TRect> FMerges;
};

} // namespace quorrel
