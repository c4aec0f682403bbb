/*
 * Stores a sheet as rows of separate lengths, whose slots hold a cell and the index of its merged
 * range. Writes go through Cover, which checks the limits and enlarges the grid before a slot is
 * used; reads go through Slot, which never enlarges it. Merges are recorded twice, in FMerges and
 * in the slots they cover, and both have to change together.
 */
#include "sheets/worksheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace quorrel {

std::string TCell::AsText() const
{
    if (const double* number = Number())
        return fmt::to_string(*number);
    return Text() ? *Text() : std::string();
}

double TSizes::Of(int index) const
{
    const auto found = Custom.find(index);
    return found == Custom.end() ? Default : found->second;
}

void TWorksheet::SetCellColors(const TRect& area, TCellColor color)
{
    ChangeFormats(area, [color](TCellFormat& format) { format.Background = color; });
}

void TWorksheet::SetCellBorders(const TRect& area)
{
    ChangeFormats(area, [](TCellFormat& format) { format.Bordered = true; });
}

void TWorksheet::MergeCells(const TRect& range)
{
    if (range.Width() < 0 || range.Height() < 0 || range == range.TopLeft())
        return;
    Cover(range);
    for (int row = range.Top; row <= range.Bottom; ++row) {
        for (int col = range.Left; col <= range.Right; ++col) {
            // Unmerge clears the whole earlier range, also where it lies outside the new one, so
            // its other cells do not dissolve it again.
            if (const int earlier = FRows[row][col].Merge; earlier != cNotMerged)
                Unmerge(earlier);
        }
    }
    // The index is taken only now, because each Unmerge shortens FMerges and the number has to
    // match the place that push_back fills.
    MarkMerge(range, static_cast<int>(FMerges.size()));
    FMerges.push_back(range);
}

TRect TWorksheet::RangeAt(int row, int col) const
{
    const int index = Slot(row, col).Merge;
    return index == cNotMerged ? TRect::OfCell(row, col) : FMerges[index];
}

const TCellFormat& TWorksheet::ShownFormat(int row, int col) const
{
    const TRect range = RangeAt(row, col);
    return Cell(range.Top, range.Left).Format;
}

const TWorksheet::TSlot& TWorksheet::Slot(int row, int col) const
{
    // One shared blank slot answers for positions outside the stored cells, so reading returns a
    // lasting reference and adds nothing.
    static const TSlot untouched;
    return row >= 0 && col >= 0 && col < ColCount(row) ? FRows[row][col] : untouched;
}

TWorksheet::TSlot& TWorksheet::Touch(int row, int col)
{
    Cover(TRect::OfCell(row, col));
    return FRows[row][col];
}

void TWorksheet::Cover(const TRect& area)
{
    if (area.Width() < 0 || area.Height() < 0)
        return;
    if (area.Top < 0 || area.Left < 0 || area.Bottom >= cMaxRows || area.Right >= cMaxCols) {
        throw std::out_of_range(
            fmt::format("Sheet \"{}\" does not fit into {} rows and {} columns.", FName, cMaxRows, cMaxCols));
    }
    // Sizes only grow. On a new sheet, writing to row 4, column 2 makes five rows, of which only
    // the last has slots, three of them.
    FRows.resize(std::max(RowCount(), area.Bottom + 1));
    FColCount = std::max(FColCount, area.Right + 1);
    for (int row = area.Top; row <= area.Bottom; ++row)
        FRows[row].resize(std::max(ColCount(row), area.Right + 1));
}

void TWorksheet::MarkMerge(const TRect& range, int index)
{
    for (int row = range.Top; row <= range.Bottom; ++row) {
        for (int col = range.Left; col <= range.Right; ++col)
            FRows[row][col].Merge = index;
    }
}

void TWorksheet::Unmerge(int index)
{
    // The last range takes over the index, so that no other has to be renumbered.
    MarkMerge(FMerges.back(), index);
    // This has to follow the marking above: if the dissolved range is itself the last, its slots
    // would otherwise keep the index. With three ranges and index 0, the slots of range 2 change
    // to 0, those of range 0 to cNotMerged, and the list shrinks to two.
    MarkMerge(FMerges[index], cNotMerged);
    FMerges[index] = FMerges.back();
    FMerges.pop_back();
}

} // namespace quorrel
