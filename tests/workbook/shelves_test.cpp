// The drawing of each kind of shelf, and of the rack around them.
#include "sheets/sheet_checks.h"
#include "workbook/rack_list.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace quorrel::test {
namespace {

using testing::ElementsAre;

// The same size as the inside of a rack, 37 columns by 104 rows: a rack at column 2 and row 5 has
// it at columns 3-39 and rows 10-113.
constexpr TRect cRegion{0, 0, 36, 103};

/// Such as "0-3 x 0-6 'text' bold 14 boxed": the columns and rows of the range at a cell, its text and its look.
std::string Part(const TWorksheet& sheet, int row, int col)
{
    // The cell may be anywhere in a merged range, since the text and the format are read from the
    // range's top left cell.
    const TRect range = sheet.RangeAt(row, col);
    const TCell& cell = sheet.Cell(range.Top, range.Left);
    TCellFormat look = cell.Format;
    // Whatever has a text is centred and wrapped, so that goes without saying.
    EXPECT_TRUE(cell.IsBlank() || (look.Centred && look.WordWrap));
    look.Centred = look.WordWrap = false;
    return fmt::format("{}-{} x {}-{} '{}' {}", range.Left, range.Right, range.Top, range.Bottom, cell.AsText(),
                       Look(look));
}

/// The ranges that a row passes through.
std::vector<std::string> Across(const TWorksheet& sheet, int row, int firstCol = 0, int lastCol = 36)
{
    std::vector<std::string> parts;
    // Jumping past the right edge of each range lists a merged range once. A range that starts
    // left of firstCol is still given whole.
    for (int col = firstCol; col <= lastCol; col = sheet.RangeAt(row, col).Right + 1)
        parts.push_back(Part(sheet, row, col));
    return parts;
}

TWorksheet Drawn(TBaseShelf& shelf)
{
    // This is the '5' that the tests below expect in the right bracket.
    shelf.ShelfNo = 5;
    TWorksheet sheet("S");
    shelf.DrawShelf(sheet);
    return sheet;
}

TEST(Shelves, PlaceRectNextTo)
{
    const TRect reference{6, 20, 10, 22};
    const TRect target{0, 0, 2, 1};
    // The target keeps its size of 3 by 2 cells and touches the reference without overlap: on the
    // left it ends at column 5, just before 6, and above it ends at row 19, just before 20.
    EXPECT_EQ(PlaceRectNextTo(reference, target, ntpLeft), (TRect{3, 20, 5, 21}));
    EXPECT_EQ(PlaceRectNextTo(reference, target, ntpRight), (TRect{11, 20, 13, 21}));
    EXPECT_EQ(PlaceRectNextTo(reference, target, ntpAbove), (TRect{6, 18, 8, 19}));
    EXPECT_EQ(PlaceRectNextTo(reference, target, ntpBelow), (TRect{6, 23, 8, 24}));
}

TEST(Shelves, Empty3MShelf)
{
    TShelf12Drawer shelf(cRegion, 0, 24);
    // Drawers run from 1 to 12. A cable for a number outside that range is ignored, so the shelf
    // stays empty.
    shelf.AddCable(0, "ignored");
    shelf.AddCable(13, "ignored");
    const TWorksheet sheet = Drawn(shelf);

    EXPECT_THAT(Across(sheet, 0),
                ElementsAre("0-3 x 0-6 '' bold 14 boxed C0C0C0", "4-4 x 0-23 '' 10 boxed C0C0C0",
                            "5-28 x 0-1 '' 9 boxed", "29-31 x 0-1 'D12' bold 10 boxed",
                            "32-32 x 0-23 '' 10 boxed C0C0C0", "33-36 x 0-6 '5' bold 14 boxed C0C0C0"));
    EXPECT_THAT(Across(sheet, 23),
                ElementsAre("0-3 x 17-23 '' bold 14 boxed C0C0C0", testing::_, "5-28 x 22-23 '' 9",
                            "29-31 x 22-23 '' 10", testing::_, "33-36 x 17-23 '' bold 14 boxed C0C0C0"));
    EXPECT_EQ(Part(sheet, 7, 0), "0-0 x 7-7 '' 10");
}

// Drawer n starts at row 24 - 2n, so drawer 5 is at row 14 and drawer 7 at row 10. One cable takes
// the full width. From the second on, the drawer is split between the first cable and the latest,
// so 'second' is not shown. A blank label takes up a place like other cables but gets no colour.
TEST(Shelves, ADrawerShowsItsFirstCableAndItsLatest)
{
    TShelf12Drawer shelf(cRegion, 0, 24);
    for (const auto& [drawer, label] :
         {std::pair(5, "only"), {7, "first"}, {7, "second"}, {7, "third"}, {2, " "}, {4, " "}, {4, "right"}})
        shelf.AddCable(drawer, label);
    const TWorksheet sheet = Drawn(shelf);

    EXPECT_THAT(Across(sheet, 14, 5, 28), ElementsAre("5-28 x 14-15 'only' 9 00FFFF"));
    EXPECT_THAT(Across(sheet, 10, 5, 28),
                ElementsAre("5-16 x 10-11 'first' 8 boxed 00FFFF", "17-28 x 10-11 'third' 8 boxed 00FFFF"));
    EXPECT_THAT(Across(sheet, 20, 5, 28), ElementsAre("5-28 x 20-21 ' ' 9 boxed"));
    EXPECT_THAT(Across(sheet, 16, 5, 28),
                ElementsAre("5-16 x 16-17 '' 10 boxed", "17-28 x 16-17 'right' 8 boxed 00FFFF"));
}

TEST(Shelves, FourDrawerShelfHasOnlyTheLowestDrawersAndTheTopBrackets)
{
    TShelf4Drawer shelf(cRegion, 0, 24);
    // Drawer 5 would be on rows 14-15, which stay plain here, so its cable is dropped. Drawer 4
    // keeps the rows 16-17 that it has in a shelf of 12 drawers.
    shelf.AddCable(5, "ignored");
    const TWorksheet sheet = Drawn(shelf);

    EXPECT_EQ(Part(sheet, 16, 29), "29-31 x 16-17 'D4' bold 10 boxed");
    EXPECT_EQ(Part(sheet, 14, 5), "5-5 x 14-14 '' 10");
    EXPECT_EQ(Part(sheet, 23, 0), "0-0 x 23-23 '' 10");
    EXPECT_EQ(Part(sheet, 0, 36), "33-36 x 0-6 '5' bold 14 boxed C0C0C0");
}

TEST(Shelves, SlackAndFomsShelves)
{
    TShelfSlack slack(cRegion, 2, 4);
    EXPECT_THAT(Across(Drawn(slack), 2),
                ElementsAre("0-3 x 2-5 '' bold 12 boxed C0C0C0", "4-32 x 2-5 'Slack Shelf' bold 14 boxed C0C0C0",
                            "33-36 x 2-5 '5' bold 14 boxed C0C0C0"));

    TShelfFOMS foms(cRegion, 0, 4);
    foms.TFNo = "name";
    // The left cell shows this type, so one shelf class serves both FOMS and MFPS.
    foms.TFShelfType = stMFPS;
    const TWorksheet sheet = Drawn(foms);
    EXPECT_THAT(Across(sheet, 0),
                ElementsAre("0-3 x 0-3 'MFPS' bold 12 boxed", "4-32 x 0-1 'name' bold 12 boxed 00FFFF",
                            "33-36 x 0-3 '5' bold 14 boxed"));
    EXPECT_EQ(Part(sheet, 2, 4), "4-32 x 2-3 '' 8 boxed 00FFFF");
}

TEST(Shelves, ThreeFacePlates)
{
    TShelfOFTP3F shelf(cRegion, 0, 6);
    // Faces count from 1 to 3, so the labels for 0 and 4 change nothing.
    shelf.LabelFace(0, "a", "b", "c");
    shelf.LabelFace(4, "a", "b", "c");
    EXPECT_THAT(Across(Drawn(shelf), 0),
                ElementsAre("0-3 x 0-5 '' bold 14 boxed", "4-12 x 0-1 '' bold 10 boxed", "13-13 x 0-5 '' 10 boxed",
                            "14-22 x 0-1 '' bold 10 boxed", "23-23 x 0-5 '' 10 boxed", "24-32 x 0-1 '' bold 10 boxed",
                            "33-36 x 0-5 '5' bold 14 boxed"));
}

TEST(Shelves, FourFacePlates)
{
    TShelfOFTP4F shelf(cRegion, 0, 6);
    shelf.LabelFace(2, "old", "old", "old");
    // A new label replaces all three texts, so no 'old' remains. An empty text leaves its cell
    // without colour, while a single space counts as a text and is coloured, unlike a blank label
    // in a drawer.
    shelf.LabelFace(2, "name", "", " ");
    const TWorksheet sheet = Drawn(shelf);

    EXPECT_THAT(Across(sheet, 0),
                ElementsAre("0-2 x 0-5 '' bold 14 boxed", "3-9 x 0-1 '' bold 10 boxed", "10-10 x 0-5 '' 10 boxed",
                            "11-17 x 0-1 'name' bold 10 boxed 00FFFF", "18-18 x 0-5 '' 10 boxed",
                            "19-25 x 0-1 '' bold 10 boxed", "26-26 x 0-5 '' 10 boxed", "27-33 x 0-1 '' bold 10 boxed",
                            "34-36 x 0-5 '5' bold 14 boxed"));
    EXPECT_EQ(Part(sheet, 2, 11), "11-17 x 2-3 '' 8");
    EXPECT_EQ(Part(sheet, 4, 11), "11-17 x 4-5 ' ' 8 00FFFF");
}

TEST(Rack, Frame)
{
    TRack rack(rt3M, nrA, 0, 0);
    rack.SetLeft(2);
    // From row 5 there are 5 rows for the top band, 104 for the shelves and 5 for the bottom band,
    // so the last row is 118.
    rack.SetTop(5);
    rack.RackLabel = "1A01";
    TWorksheet sheet("S");
    rack.DrawRack(sheet);

    EXPECT_EQ(Part(sheet, 5, 2), "2-40 x 5-9 '1A01' bold 18 boxed C0C0C0");
    EXPECT_EQ(Part(sheet, 118, 40), "2-40 x 114-118 '' bold 18 boxed C0C0C0");
    EXPECT_THAT(Across(sheet, 10, 2, 4),
                ElementsAre("2-2 x 10-113 '' 10 boxed C0C0C0", "3-3 x 10-10 '' 10 boxed", "4-4 x 10-10 '' 10"));
    EXPECT_THAT(Across(sheet, 113, 39, 40),
                ElementsAre("39-39 x 113-113 '' 10 boxed", "40-40 x 10-113 '' 10 boxed C0C0C0"));
}

// The inside starts at row 10 and 2 free rows come before each shelf, which gives rows 12-35, then
// 38-41, 44-47 and so on. Shelves are told apart by kind as well as number, so number 3 gives four
// different shelves, while asking again for 3M shelf 5 returns the same object.
TEST(Rack, StacksShelvesInTheOrderOfFirstUse)
{
    TRack rack(rt3M, nrA, 2, 5);
    EXPECT_FALSE(rack.HasShelves());
    const TShelf12Drawer& first = rack.Get3MShelf(5);

    EXPECT_EQ(first.ShelfRect, (TRect{3, 12, 39, 35}));
    EXPECT_EQ(&rack.Get3MShelf(5), &first);
    EXPECT_EQ(rack.GetSlackShelf(4).ShelfRect, (TRect{3, 38, 39, 41}));
    EXPECT_EQ(rack.GetFACTShelf(3).ShelfRect, (TRect{3, 44, 39, 47}));
    EXPECT_EQ(rack.GetFOMSShelf(3).ShelfRect, (TRect{3, 50, 39, 53}));
    EXPECT_EQ(rack.GetOFTP3Shelf(3).ShelfRect, (TRect{3, 56, 39, 61}));
    EXPECT_EQ(rack.GetOFTP4Shelf(3).ShelfRect, (TRect{3, 64, 39, 69}));
}

TEST(Rack, AFourth3MShelfTakesThePlaceOfTheBottomBand)
{
    TRack rack(rt3M, nrA, 2, 5);
    // Each 3M shelf brings a slack shelf numbered one lower, and the pair takes 24 + 2 + 4 + 2 =
    // 32 rows. The fourth pair starts at 12 + 3 * 32 = 108, so its drawer 9 is at row 114, where
    // the bottom band would begin. Its slack shelf has the number 0 - 1 = -1.
    for (const int shelfNo : {6, 4, 2, 0})
        rack.Get3MShelf(shelfNo).AddCable(9, "cable");
    TWorksheet sheet("S");
    rack.DrawRack(sheet);

    EXPECT_EQ(Part(sheet, 114, 8), "8-31 x 114-115 'cable' 9 00FFFF");
    EXPECT_EQ(sheet.RangeAt(118, 2), TRect::OfCell(118, 2));
    EXPECT_EQ(Part(sheet, 134, 39), "36-39 x 134-137 '-1' bold 14 boxed C0C0C0");
}

TEST(RackList, LinesTheRacksOfEachRouteUpOnItsSheet)
{
    TRackList racks;
    // Label 1 is already taken on route A when it comes again for route B. The second rack is
    // dropped, which is why no B-Route sheet appears.
    for (const auto& [route, label] : {std::pair(nrAB, "X"), {nrA, "1"}, {nrA, "2"}, {nrB, "1"}, {nrA, "3"}})
        racks.AddRack(route, label, rt3M);
    auto given = std::make_unique<TRack>(rtOFTP, nrAB, 0, 5);
    given->RackLabel = "Y";
    // The list takes ownership and gives the rack its column: X is at 2 on the same sheet, so Y
    // moves from 0 to 2 + 42 = 44.
    racks.AddRack(std::move(given));
    TWorkbook workbook;
    racks.DrawRacks(workbook);

    std::vector<std::string> places;
    for (const auto& rack : racks.RL())
        places.push_back(fmt::format("{} {} {}", rack->RackLabel, rack->AWS->Name(), rack->Left()));
    EXPECT_THAT(places, ElementsAre("X A-B Route 2", "1 A-Route 2", "2 A-Route 44", "3 A-Route 86", "Y A-B Route 44"));
    ASSERT_THAT(SheetNames(workbook), ElementsAre("A-Route", "A-B Route"));
    const TWorksheet& sheet = workbook.Sheet(0);
    EXPECT_EQ(sheet.RowHeights.Custom.size(), 130U);
    EXPECT_EQ(sheet.RowHeights.Of(129), 10);
    EXPECT_EQ(sheet.ColWidths.Of(300), 10);
    EXPECT_FALSE(sheet.ShowGridLines);
}

} // namespace
} // namespace quorrel::test
