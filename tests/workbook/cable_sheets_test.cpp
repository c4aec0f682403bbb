/*
 * Builds cables and ports in memory, turns them into OSP and IFC worksheets and compares names,
 * texts, merges, formats and sizes, with no server or window. AddPort joins a port to the cable
 * added last, so a test adds each cable, then its ports, and calls Generate at the end. Generate
 * links them to a site and writes the OSP sheets first; the IFC sheets follow only if that
 * succeeds. What the pass reports is collected in Messages.
 */
#include "sheets/sheet_checks.h"
#include "workbook/cell_lists.h"
#include "workbook/site_workbook.h"

#include <gmock/gmock.h>

namespace quorrel::test {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

constexpr TTimeLog cNoon = 1'700'049'600; // Of 15 November 2023, UTC.

class CableSheets : public testing::Test {
protected:
    // IDs count up from 1 in the order of adding. The reference points into a vector, so use it
    // before the next cable is added.
    TOrmNode& AddCable(TEnumNode kind, int number, int fibres)
    {
        TOrmNode& cable = Nodes.emplace_back(TOrmNode{.Node = kind,
                                                      .NodeType = kind == enOSP ? "OFSO" : "DWDM",
                                                      .NumPorts = fibres,
                                                      .StacA = "MAIN",
                                                      .StacB = "WEST"});
        cable.ID = std::ssize(Nodes);
        cable.SetNodeNo(number);
        return cable;
    }

    /// To the latest cable.
    TOrmPort& AddPort(TPortType type, int number, TShelfType shelfType = st3M, int shelf = 5)
    {
        // The position is the number plus 10, so port 1 sits at 11 and the two cannot be mixed up
        // in a sheet. The rack differs by side for the same reason.
        TOrmPort& port = Ports.emplace_back(TOrmPort{.NodeID = Nodes.back().ID,
                                                     .PortType = type,
                                                     .PortNo = number,
                                                     .Rack = type == ptIFC_EQU ? "2A01" : "1A01",
                                                     .SB = shelf,
                                                     .ShelfType = shelfType,
                                                     .CDFVR = 2,
                                                     .PortPos = number + 10});
        // IDs run on over all cables. The reference is good only until the next port is added, as
        // with cables.
        port.ID = std::ssize(Ports);
        return port;
    }

    bool Generate()
    {
        // The only traffic there is. A port with another TrafficID, like the 2 in IfcSheet, shows
        // an empty cell.
        TOrmTraffic traffic{.TrafficName = "OTU4 0001"};
        traffic.ID = 1;
        const TLinkedSite site({.SiteSTAC = "MAIN"}, {traffic}, Nodes, Ports);
        const auto showMessage = [this](const std::string& text) { Messages.push_back(text); };
        return CreateOSPWorksheets(Workbook, site, showMessage) && CreateIFCWorksheets(Workbook, site, showMessage);
    }

    std::string LookAt(int row, int col) const { return Look(Workbook.Sheet(0).Cell(row, col).Format); }

    std::vector<TOrmNode> Nodes;
    std::vector<TOrmPort> Ports;
    TWorkbook Workbook;
    std::vector<std::string> Messages;
};

std::vector<double> Widths(const TWorksheet& sheet)
{
    std::vector<double> widths;
    for (const auto& [col, width] : sheet.ColWidths.Custom)
        widths.push_back(width);
    return widths;
}

TEST(SheetCaption, NamesTheFarEndOfAnOspCableAndTheNumberOfAnIfcCable)
{
    // The site is MAIN, and the caption begins with the end that is not: WEST, or EAST when MAIN
    // is StacB. The comparison minds the case, so "main" counts as a far end. Then comes the
    // fourth character of NodeType, counted in characters and not in bytes: O for OFSO, nothing
    // for OFS, Ü for ÖFßÜ. Numbers get at least two digits, so 7 gives 07 and 123 stays. A system
    // has no caption.
    const std::pair<TOrmNode, std::string> cases[] = {
        {{.Node = enOSP, .NodeType = "OFSO", .NodeNo = 7, .NumPorts = 144, .StacA = "MAIN", .StacB = "WEST"},
         "WEST-O-07-144"},
        {{.Node = enOSP, .NodeType = "OFS", .NodeNo = 123, .NumPorts = 4, .StacA = "main", .StacB = "WEST"},
         "main--123-04"},
        {{.Node = enOSP, .NodeType = "ÖFßÜ", .StacA = "EAST", .StacB = "MAIN"}, "EAST-Ü-00-00"},
        {{.Node = enIFC, .NodeNo = 7, .StacA = "MAIN", .StacB = "WEST"}, "MAIN-WEST TF07"},
        {{.Node = enSYS, .NodeName = "Router"}, ""},
    };
    for (const auto& [node, caption] : cases)
        EXPECT_EQ(GetSheetCaption(node, {.SiteSTAC = "MAIN"}), caption);
}

TEST_F(CableSheets, ATakenNameEndsThePass)
{
    AddCable(enOSP, 1, 4);
    // Sheet names that differ only in case count as the same, so this cable collides with the
    // first.
    AddCable(enOSP, 1, 4).StacB = "west";
    // Gets no sheet, because the pass stops at the collision. The sheet made before it stays.
    AddCable(enOSP, 2, 4);

    EXPECT_FALSE(Generate());
    EXPECT_THAT(Messages, ElementsAre("Error - Sheet \"west-O-01-04\" already exists.\r\n"
                                      "Duplicate OSP cable or alphabetically wrong."));
    EXPECT_THAT(SheetNames(Workbook), ElementsAre("WEST-O-01-04"));
}

TEST_F(CableSheets, OspSheet)
{
    // Three fibres, but ports for only two of them. The notes mix three kinds of line break, which
    // must reach the cell unchanged.
    AddCable(enOSP, 3, 3).Notes = "one\r\ntwo\rthree\n";
    TOrmPort& used = AddPort(ptOSP, 1);
    used.TermType = omSCAPC;
    used.RSST = "WEST";
    used.Distance = 12.34567;
    used.TrafficID = 1;
    // The ID of the port that is added below, shown as F2 in the "Patched To" column.
    used.PatchedToID = 2;
    used.EditedOn = cNoon;
    used.Notes = "bent";
    AddPort(ptOSP, 2);
    ASSERT_TRUE(Generate());
    const TWorksheet& sheet = Workbook.Sheet(0);

    // RowText joins the cells with bars and puts # before a number, so "#1" is the number 1 while
    // a bare "11" is text.
    EXPECT_EQ(RowText(sheet, 0), "(3M) MAIN-WEST OFSO 03/03||||||||||");
    EXPECT_EQ(RowText(sheet, 1),
              "No.|Term|Row/Rack|Pos|Other End||Traffic|Date Modified|KV-DESK Info Corrected|Patched To|Comment");
    EXPECT_EQ(RowText(sheet, 2), "||||STAC|Distance|||||");
    EXPECT_THAT(RowText(sheet, 3), testing::MatchesRegex( // East of the date line, noon UTC is the next day.
                                       R"(#1\|SC/APC\|1A01S5D2P11\|11\|WEST\|12\.3457KM\|OTU4 0001\|2023-11-1[56]\|\|)"
                                       R"(MAIN-WEST OFSO 03/3 - F2\|bent)"));
    EXPECT_EQ(RowText(sheet, 4), "#2|LC/PC|1A01S5D2P12|12||0KM|||||");
    // Fibre 3 has no port, so its row holds nothing but the number.
    EXPECT_EQ(RowText(sheet, 5), "#3||||||||||");
    EXPECT_EQ(RowText(sheet, 6), "");
    EXPECT_EQ(RowText(sheet, 7), "Notes||one\r\ntwo\rthree\n||||||||");

    // First column, first row, last column, last row. "Other End" spans columns 4 and 5 above its
    // two sub-headings, the other headings span rows 1 and 2, and the notes start after one blank
    // row.
    std::vector<TRect> merges{{0, 0, 10, 0}, {4, 1, 5, 1}, {0, 7, 1, 7}, {2, 7, 10, 9}};
    for (const int col : {0, 1, 2, 3, 6, 7, 8, 9, 10})
        merges.push_back({col, 1, col, 2});
    EXPECT_THAT(sheet.Merges(), UnorderedElementsAreArray(merges));

    EXPECT_EQ(LookAt(0, 0), "bold 24 boxed centred wrapped E0E0E0");
    EXPECT_EQ(LookAt(2, 5), "bold 10 boxed centred wrapped E0E0E0");
    // Row 5 is the fibre without a port, which is boxed and coloured all the same.
    for (const auto& [col, color] : {std::pair(0, "E0E0E0"), {3, "7AA0FF"}, {4, "C0DCC0"}, {6, "F0CAA6"}})
        EXPECT_EQ(LookAt(5, col), std::string("10 boxed centred wrapped ") + color);
    EXPECT_EQ(LookAt(7, 0), "bold 10 boxed centred E0E0E0");
    EXPECT_EQ(LookAt(7, 2), "bold 10 boxed centred wrapped F0FBFF");
    EXPECT_THAT(Widths(sheet), ElementsAre(30, 65, 75, 30, 75, 75, 250, 90, 90, 250, 250));
    EXPECT_EQ(sheet.RowHeights.Of(0), 45);
    EXPECT_EQ(sheet.RowHeights.Of(2), 20);
    EXPECT_FALSE(sheet.ShowGridLines);
}

TEST_F(CableSheets, EachOspTitleFollowsItsOwnFirstPort)
{
    // The second port is on a 3M shelf each time, so a title taken from it would read "(3M)". MFPS
    // has no prefix.
    for (int number = 1; const TShelfType shelfType : {stFACT, stODF, stMFPS}) {
        AddCable(enOSP, number++, 2);
        AddPort(ptOSP, 1, shelfType);
        AddPort(ptOSP, 2, st3M);
    }
    // A cable without ports has an empty title, and must not take over the one of the sheet
    // before.
    AddCable(enOSP, 4, 2);
    ASSERT_TRUE(Generate());

    std::vector<std::string> titles;
    for (const TWorksheet& sheet : Workbook.Sheets())
        titles.push_back(sheet.Cell(0, 0).AsText());
    EXPECT_THAT(titles, ElementsAre("(HD Frame) MAIN-WEST OFSO 01/02", "(ODF) MAIN-WEST OFSO 02/02",
                                    "MAIN-WEST OFSO 03/02", ""));
}

TEST_F(CableSheets, AnOspFibreKeepsItsNumberBehindADeletedPort)
{
    AddCable(enOSP, 1, 3);
    AddPort(ptOSP, 1);
    AddPort(ptOSP, 3).TrafficID = 1;
    ASSERT_TRUE(Generate());
    // Row 4 is the second fibre row, yet it shows 3: the number comes from the port and not from
    // the row.
    EXPECT_EQ(RowText(Workbook.Sheet(0), 4), "#3|LC/PC|1A01S5D2P13|13||0KM|OTU4 0001||||");
}

TEST_F(CableSheets, TheFrameGrowsAroundSurplusPortsAndShrinksToNoFibres)
{
    for (const auto& [kind, type] : {std::pair(enOSP, ptOSP), {enIFC, ptIFC_OSP}}) {
        // One fibre but four ports, followed by a cable with a fibre count of -1, once for each
        // kind.
        AddCable(kind, 1, 1).Notes = "kept";
        for (int number = 1; number <= 4; ++number)
            AddPort(type, number);
        AddCable(kind, 2, -1).Notes = "kept";
    }
    ASSERT_TRUE(Generate());

    // The OSP sheets come first, so 0 and 2 are the cables with too many ports, and the sheet
    // after each is the one without fibres.
    for (const int first : {0, 2}) {
        const TWorksheet& surplus = Workbook.Sheet(first);
        // Port 4 stands in row 6, the fourth from row 3. The notes then follow in row 8, after a
        // blank row.
        EXPECT_EQ(surplus.Cell(6, 0).AsText(), "4");
        EXPECT_EQ(Look(surplus.Cell(6, 10).Format), "10 boxed centred wrapped F0CAA6");
        EXPECT_EQ(surplus.Cell(8, 2).AsText(), "kept");
        const TWorksheet& empty = Workbook.Sheet(first + 1);
        EXPECT_EQ(RowText(empty, 3), "");
        // With no fibre rows the blank row is 3, and the notes move up to row 4.
        EXPECT_EQ(empty.RangeAt(4, 2), (TRect{2, 4, empty.ColCount() - 1, 4}));
    }
}

TEST_F(CableSheets, IfcSheet)
{
    AddCable(enIFC, 7, 3);
    for (const int number : {1, 2}) {
        AddPort(ptIFC_EQU, number, stOFTP_3F, 9).TermType = omE2000;
        // Traffic 2 does not exist, so the second fibre has no traffic name.
        AddPort(ptIFC_OSP, number).TrafficID = number;
    }
    // The last port added is the OSP side of fibre 2, and its notes stand for the whole fibre.
    Ports.back().Notes = "bent";
    ASSERT_TRUE(Generate());
    const TWorksheet& sheet = Workbook.Sheet(0);

    // The title pads the cable number to four digits, while the sheet name pads it to two, as in
    // TF07.
    EXPECT_EQ(RowText(sheet, 0), "MAIN-WEST TF0007|||||||||||||");
    EXPECT_EQ(RowText(sheet, 1), "Fibre|(3M) OSP Side Termination|||||EQU Side Termination||||||Traffic|Notes");
    EXPECT_EQ(RowText(sheet, 2), "|Rack|Shelf|Draw|Pos|Term|Rack|Shelf|Face Plate|Pos|Term|Equipment||");
    EXPECT_EQ(RowText(sheet, 3), "#1|1A01|#5|2|11|LC/PC|2A01|#9|2|11|E2000|DWDM|OTU4 0001|");
    EXPECT_EQ(RowText(sheet, 4), "#2|1A01|#5|2|12|LC/PC|2A01|#9|2|12|E2000|DWDM||bent");
    // Without ports, the fibre number also fills the "Pos" column of both sides.
    EXPECT_EQ(RowText(sheet, 5), "#3||||#3|||||#3||||");
    // The last four merges join rack and shelf on each side over rows 3 to 5, since all ports of a
    // side share them. Fibre 3, which has no port, is taken in.
    EXPECT_THAT(sheet.Merges(), UnorderedElementsAreArray<TRect>({{0, 0, 13, 0},
                                                                  {0, 1, 0, 2},
                                                                  {1, 1, 5, 1},
                                                                  {6, 1, 11, 1},
                                                                  {12, 1, 12, 2},
                                                                  {13, 1, 13, 2},
                                                                  {1, 3, 1, 5},
                                                                  {2, 3, 2, 5},
                                                                  {6, 3, 6, 5},
                                                                  {7, 3, 7, 5}}));
    for (const auto& [col, color] : {std::pair(0, "E0E0E0"), {3, "7AA0FF"}, {5, "C0DCC0"}, {6, "F0CAA6"}})
        EXPECT_EQ(LookAt(5, col), std::string("10 boxed centred wrapped ") + color);
    EXPECT_THAT(Widths(sheet), ElementsAre(50, 50, 70, 50, 50, 50, 50, 70, 50, 50, 50, 80, 200, 200));
    EXPECT_EQ(sheet.RowHeights.Of(1), 20);
    EXPECT_EQ(sheet.RowHeights.Of(2), 45);
}

TEST_F(CableSheets, AnIfcSideIsWordedByItsShelfType)
{
    // Indexed by the shelf type, which is also the index of its sheet, so the types must count up
    // from 0 without a gap. Each text joins the heading of the side, the headings of columns 2 and
    // 3, and the first value in column 3.
    const char* const expected[] = {
        "(3M) OSP Side Termination/Shelf/Draw/2",       "(HD Frame) OSP Side Termination/Shelf/NA/FACT",
        "OSP Side Termination/Shelf/NA/FOMS",           "OSP Side Termination/Shelf/NA/MFPS",
        "(OMDF) OSP Side Termination/Block/Vertical/2", "(ODF) OSP Side Termination/Block/Row/2",
        "OSP Side Termination/Shelf/NA/Breakout",       "OSP Side Termination/Shelf/Face Plate/2",
        "OSP Side Termination/Shelf/Face Plate/2",      "3M Side Termination/Shelf/Face Plate/System",
        "3M Side Termination/Shelf/Face Plate/"};
    for (int type = st3M; type <= stSlack; ++type) {
        // The type serves as cable number too, which gives each sheet a name of its own.
        AddCable(enIFC, type, 1);
        AddPort(ptIFC_OSP, 1, static_cast<TShelfType>(type));
    }
    ASSERT_TRUE(Generate());

    for (int type = st3M; type <= stSlack; ++type) {
        const auto text = [&](int row, int col) { return Workbook.Sheet(type).Cell(row, col).AsText(); };
        EXPECT_EQ(text(1, 1) + '/' + text(2, 2) + '/' + text(2, 3) + '/' + text(3, 3), expected[type]);
    }
    // None of them has a partner.
    EXPECT_EQ(Workbook.Sheet(0).Cell(1, 6).AsText(), "Equipment Side Termination");
    // The side without a port still shows the fibre number as its position, and the cable's
    // NodeType, DWDM, as its equipment.
    EXPECT_EQ(RowText(Workbook.Sheet(0), 3), "#1|1A01|#5|2|11|LC/PC||||#1||DWDM||");
}

TEST_F(CableSheets, AnIfcCableOnTwoShelvesShowsEachBesideItsFibres)
{
    AddCable(enIFC, 1, 5);
    // Fibres 1 and 2 are on shelf 1, and 3 to 5 on shelf 2, all in one rack.
    for (int number = 1; number <= 5; ++number)
        AddPort(ptIFC_OSP, number, stFOMS, number <= 2 ? 1 : 2);
    ASSERT_TRUE(Generate());
    const TWorksheet& sheet = Workbook.Sheet(0);

    // Fibre 1 stands in row 3, so the rack spans rows 3 to 7, while the shelf column splits into
    // rows 3 to 4 and 5 to 7.
    EXPECT_EQ(sheet.RangeAt(3, 1), (TRect{1, 3, 1, 7}));
    EXPECT_EQ(sheet.RangeAt(3, 2), (TRect{2, 3, 2, 4}));
    EXPECT_EQ(sheet.RangeAt(7, 2), (TRect{2, 5, 2, 7}));
    // The first row of the second merge holds the number of its shelf.
    EXPECT_EQ(sheet.Cell(5, 2).AsText(), "2");
}

TEST(CellLists, SkipBlankLinesButNotTheirRows)
{
    TWorksheet sheet("S");
    // Both lists start at row 1. Blanks around a text are cut off, a blank entry leaves its row
    // empty without moving the next one up, and "7" stays a text here while the other list writes
    // numbers.
    SetCellTextList(sheet, 1, 0, {" a ", "\t", "7"});
    SetCellIntList(sheet, 1, 1, {" 1 ", "", "-7"});
    EXPECT_EQ(RowText(sheet, 1) + ';' + RowText(sheet, 2) + ';' + RowText(sheet, 3), "a|#1;;7|#-7");
    // A text that is no number throws instead of being written or skipped.
    EXPECT_THROW(SetCellIntList(sheet, 0, 0, {"x"}), std::invalid_argument);
}

} // namespace
} // namespace quorrel::test
