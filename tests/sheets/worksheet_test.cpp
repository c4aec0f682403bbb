/*
 * Checks the rules that worksheets and workbooks keep by themselves, without files: which merges
 * they accept, which cells exist and when two sheet names are the same. A TRect is written as
 * left, top, right, bottom with both ends included, while cells are addressed by row and then
 * column.
 */
#include "sheets/sheet_checks.h"

#include <gmock/gmock.h>

namespace quorrel {
namespace {

using testing::UnorderedElementsAre;

TEST(Worksheet, SkipsEmptyAndInvertedMerges)
{
    TWorksheet sheet("S");
    // A single cell, a range whose bottom is above its top, and one whose right is left of its
    // left.
    for (const TRect& range : {TRect{1, 3, 1, 3}, TRect{1, 3, 1, 2}, TRect{4, 0, 2, 5}})
        sheet.MergeCells(range);
    EXPECT_TRUE(sheet.Merges().empty());
    EXPECT_EQ(sheet.RowCount(), 0);
}

TEST(Worksheet, ALaterMergeReplacesThoseItOverlaps)
{
    TWorksheet sheet("S");
    const TRect apart{0, 5, 3, 5};
    // Shares cell (1, 1) with the first range and (2, 2) with the second, so both must go, and
    // their other cells stand alone again.
    const TRect across{1, 1, 2, 2};
    for (const TRect& range : {TRect{0, 0, 1, 1}, TRect{2, 2, 4, 3}, apart, across})
        sheet.MergeCells(range);

    EXPECT_THAT(sheet.Merges(), UnorderedElementsAre(apart, across));
    EXPECT_EQ(sheet.RangeAt(0, 0), TRect::OfCell(0, 0));
    EXPECT_EQ(sheet.RangeAt(3, 4), TRect::OfCell(3, 4));
    EXPECT_EQ(sheet.RangeAt(2, 2), across);
    EXPECT_EQ(sheet.RangeAt(5, 3), apart);
}

TEST(Worksheet, RefusesCellsThatNoSpreadsheetHas)
{
    TWorksheet sheet("S");
    // Indexes start at 0, so 16'384 is the first column past the end.
    EXPECT_THROW(sheet.SetCellText(0, 16'384, "x"), std::out_of_range);
    EXPECT_THROW(sheet.SetCellText(1'048'576, 0, "x"), std::out_of_range);
    EXPECT_THROW(sheet.SetCellText(-1, 0, "x"), std::out_of_range);
}

TEST(Workbook, KnowsItsSheetsWithoutRegardToCase)
{
    TWorkbook workbook;
    const TWorksheet& sheet = workbook.AddWorksheet("Zürich-a");
    EXPECT_EQ(workbook.FindWorksheet("ZÜRICH-A"), &sheet);
    // Case is ignored for "ü" as well, but "u" remains a different letter.
    EXPECT_EQ(workbook.FindWorksheet("Zurich-a"), nullptr);
    EXPECT_THROW(workbook.AddWorksheet("zürich-A"), std::invalid_argument);
}

} // namespace
} // namespace quorrel
