/*
 * Draws the sheet of one IFC cable, with one row for each OSP-side port and its linked
 * equipment-side port in the same row. The frame is drawn first from cColumns, then the headers
 * are adapted to the shelf types of the first fibre, and then the rows are filled. Merging comes
 * last, because it compares the values already written to the cells.
 */
#include "model/text.h"
#include "workbook/cable_frame.h"
#include "workbook/cable_sheets.h"

#include <fmt/format.h>

namespace quorrel {
namespace {

// These values are positions in cColumns, so the two must change together. Each side takes five
// columns: 1 to 5 for OSP, 6 to 10 for the equipment side.
enum TColumn { icFibre = 0, icOspSide = 1, icEquSide = 6, icEquipment = 11, icTraffic, icNotes };
// Counted from the first column of a side.
constexpr int cRack = 0;
constexpr int cShelf = 1;
constexpr int cDrawer = 2;
constexpr int cPos = 3;
constexpr int cTerm = 4;

constexpr auto cColumns = std::to_array<TCableColumn>({
    {50, clIFCGrey, "Fibre", "", true},
    {50, clIFCRed, "3M Side Termination", "Rack"},
    {70, clIFCRed, "", "Shelf"},
    {50, clIFCRed, "", "Face Plate"},
    {50, clIFCGreen, "", "Pos", true},
    {50, clIFCGreen, "", "Term"},
    {50, clIFCBlue, "Equipment Side Termination", "Rack"},
    {70, clIFCBlue, "", "Shelf"},
    {50, clIFCBlue, "", "Face Plate"},
    {50, clIFCBlue, "", "Pos", true},
    {50, clIFCBlue, "", "Term"},
    {80, clIFCBlue, "", "Equipment"},
    {200, clIFCBlue, "Traffic"},
    {200, clIFCBlue, "Notes"},
});

struct TSideWords {
    std::string_view Prefix;
    std::string_view Shelf;
    std::string_view Drawer;
};

// Both a header word and a mark: DrawerText tests for it, so giving a shelf type this word also
// switches its cells from the drawer number to the name of the type.
constexpr std::string_view cNoDrawers = "NA";

/// By shelf type. Those beyond it keep the words of the frame.
constexpr auto cSideWords = std::to_array<TSideWords>({
    {"(3M) ", "Shelf", "Draw"},           // st3M
    {"(HD Frame) ", "Shelf", cNoDrawers}, // stFACT
    {"", "Shelf", cNoDrawers},            // stFOMS
    {"", "Shelf", cNoDrawers},            // stMFPS
    {"(OMDF) ", "Block", "Vertical"},     // stBlock
    {"(ODF) ", "Block", "Row"},           // stODF
    {"", "Shelf", cNoDrawers},            // stBreakout
    {"", "Shelf", "Face Plate"},          // stOFTP_3F
    {"", "Shelf", "Face Plate"},          // stOFTP_4F
});

void WriteSideHeaders(TWorksheet& sheet, int side, const TOrmPort& port)
{
    // The numeric value of ShelfType is the index into cSideWords, so the entries there must keep
    // the order of that enum. Higher values stop here.
    if (port.ShelfType >= cSideWords.size())
        return;
    const TSideWords& words = cSideWords[port.ShelfType];
    sheet.SetCellText(cHeaderRow, side,
                      fmt::format("{}{} Side Termination", words.Prefix, side == icOspSide ? "OSP" : "EQU"));
    sheet.SetCellText(cSubHeaderRow, side + cShelf, std::string(words.Shelf));
    sheet.SetCellText(cSubHeaderRow, side + cDrawer, std::string(words.Drawer));
}

void WriteHeaders(TWorksheet& sheet, const TOrmNode& cable, const TOrmPort& firstPort)
{
    sheet.SetCellText(cTitleRow, 0, fmt::format("{}-{} TF{}", cable.StacA, cable.StacB, PadNumber(cable.NodeNo, 4)));
    WriteSideHeaders(sheet, icOspSide, firstPort);
    if (firstPort.EquPort)
        WriteSideHeaders(sheet, icEquSide, *firstPort.EquPort);
}

/// A shelf without drawers is named instead.
std::string DrawerText(const TOrmPort& port)
{
    // Of the types beyond the table only stSystem shows its name; the others leave the cell empty.
    if (port.ShelfType >= cSideWords.size())
        return port.ShelfType == stSystem ? port.GetShelfTypeStr() : "";
    // With CDFVR 4, an st3M port shows "4", while a stFACT port shows its type name whatever CDFVR
    // holds.
    return cSideWords[port.ShelfType].Drawer == cNoDrawers ? port.GetShelfTypeStr() : std::to_string(port.CDFVR);
}

void WriteSide(TWorksheet& sheet, int row, int side, const TOrmPort& port)
{
    sheet.SetCellText(row, side + cRack, port.Rack);
    sheet.SetCellNumber(row, side + cShelf, static_cast<double>(port.SB));
    sheet.SetCellText(row, side + cDrawer, DrawerText(port));
    sheet.SetCellText(row, side + cPos, std::to_string(port.PortPos));
    sheet.SetCellText(row, side + cTerm, port.GetTermType());
}

void WriteFibre(TWorksheet& sheet, int row, const TOrmNode& cable, const TOrmPort& port)
{
    // The number comes from the port and not from the row, so a gap in the numbering stays
    // visible.
    sheet.SetCellNumber(row, icFibre, static_cast<double>(port.PortNo));
    WriteSide(sheet, row, icOspSide, port);
    if (port.EquPort)
        WriteSide(sheet, row, icEquSide, *port.EquPort);
    sheet.SetCellText(row, icEquipment, cable.NodeType);
    sheet.SetCellText(row, icTraffic, port.GetTrafficStr());
    sheet.SetCellText(row, icNotes, port.Notes);
}

/// Shows each rack or shelf once, beside all the fibres on it. Rows from `firstUnused` on go with the last run.
void MergeEqualRuns(TWorksheet& sheet, int col, const TRect& fibreRows, int firstUnused)
{
    // A change of value closes the run above it. With A, A, B in rows 5 to 7, firstUnused 8 and
    // Bottom 10, row 7 triggers the merge of 5 to 6, and the final call merges 7 to 10. With one
    // fibre or none the loop does not run and the column becomes a single cell.
    int top = fibreRows.Top;
    for (int row = top + 1; row < firstUnused; ++row) {
        if (sheet.Cell(row, col).Value != sheet.Cell(top, col).Value) {
            sheet.MergeCells({col, top, col, row - 1});
            top = row;
        }
    }
    sheet.MergeCells({col, top, col, fibreRows.Bottom});
}

} // namespace

void DrawIFCSheet(TWorksheet& sheet, const TOrmNode& cable, std::span<const TOrmPort> ports)
{
    // Points into the caller's span, so it is good for this call only. Equipment-side ports get no
    // row of their own, as they are reached through EquPort.
    TPortArray fibres;
    for (const TOrmPort& port : ports) {
        if (port.PortType == ptIFC_OSP)
            fibres.push_back(&port);
    }

    const TRect fibreRows = DrawCableFrame(sheet, cColumns, cable, fibres.size());
    sheet.RowHeights.Custom[cSubHeaderRow] = cTallRowHeight;
    if (!fibres.empty())
        WriteHeaders(sheet, cable, *fibres.front());
    int row = cFirstFibreRow;
    for (const TOrmPort* port : fibres)
        WriteFibre(sheet, row++, cable, *port);
    // By now `row` is one past the last fibre written, which is the bound that MergeEqualRuns
    // expects.
    for (const int col : {icOspSide + cRack, icOspSide + cShelf, icEquSide + cRack, icEquSide + cShelf})
        MergeEqualRuns(sheet, col, fibreRows, row);
}

} // namespace quorrel
