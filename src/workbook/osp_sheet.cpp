/*
 * Draws the sheet of one OSP cable, with a row for each port it is given. The frame comes first,
 * then a title that needs the first port and is therefore skipped for a cable without ports, then
 * the rows. Small helpers turn shelf type, distance and time stamp into the texts shown.
 */
#include "model/text.h"
#include "workbook/cable_frame.h"
#include "workbook/cable_sheets.h"

#include <fmt/format.h>

#include <cmath>

namespace quorrel {
namespace {

// The order must match cColumns, since each name is used as a column number.
enum TColumn { ocNo, ocTerm, ocRack, ocPos, ocStac, ocDistance, ocTraffic, ocDate, ocCorrected, ocPatch, ocComment };

constexpr auto cColumns = std::to_array<TCableColumn>({
    {30, clIFCGrey, "No.", "", true},
    {65, clIFCRed, "Term"},
    {75, clIFCRed, "Row/Rack"},
    {30, clIFCRed, "Pos"},
    {75, clIFCGreen, "Other End", "STAC"},
    {75, clIFCGreen, "", "Distance"},
    {250, clIFCBlue, "Traffic"},
    {90, clIFCBlue, "Date Modified"},
    {90, clIFCBlue, "KV-DESK Info Corrected"},
    {250, clIFCBlue, "Patched To"},
    {250, clIFCBlue, "Comment"},
});

std::string_view TitlePrefix(TShelfType shelfType)
{
    switch (shelfType) {
    case st3M:
        return "(3M) ";
    case stFACT:
        return "(HD Frame) ";
    case stODF:
        return "(ODF) ";
    default:
        return {};
    }
}

std::string Title(const TOrmNode& cable, const TOrmPort& firstPort)
{
    // The shelf type is that of the first port alone, and the last number is the cable's own
    // NumPorts, not the count of rows drawn.
    return fmt::format("{}{}-{} {} {}/{}", TitlePrefix(firstPort.ShelfType), cable.StacA, cable.StacB, cable.NodeType,
                       PadNumber(cable.NodeNo, 2), PadNumber(cable.NumPorts, 2));
}

std::string DistanceText(double kilometres)
{
    // Keeps four decimals: 1.23456 is scaled to 12345.6, rounded to 12346 and passed on as 1.2346.
    // A value such as -0.00001 rounds to negative zero, which compares equal to 0 and is replaced
    // by a plain one.
    const double rounded = std::round(kilometres * 10'000) / 10'000;
    return GeneralNumber(rounded == 0 ? 0 : rounded) + "KM"; // Never "-0".
}

std::string DateText(TTimeLog stamp)
{
    const std::string dateAndTime = TimeStampStr(stamp);
    // Without a space, find() returns npos and the whole text is kept.
    return dateAndTime.substr(0, dateAndTime.find(' '));
}

void WriteFibre(TWorksheet& sheet, int row, const TOrmPort& port)
{
    // Behind a deleted port, the frame's own count would put this fibre's traffic beside another's number.
    sheet.SetCellNumber(row, ocNo, static_cast<double>(port.PortNo));
    sheet.SetCellText(row, ocTerm, port.GetTermType());
    sheet.SetCellText(row, ocRack, port.GetPortLabelStr());
    sheet.SetCellText(row, ocPos, std::to_string(port.PortPos));
    sheet.SetCellText(row, ocStac, port.RSST);
    sheet.SetCellText(row, ocDistance, DistanceText(port.Distance));
    sheet.SetCellText(row, ocTraffic, port.GetTrafficStr());
    sheet.SetCellText(row, ocDate, DateText(port.EditedOn));
    sheet.SetCellText(row, ocPatch, port.GetToPatchLabelStr());
    sheet.SetCellText(row, ocComment, port.Notes);
}

} // namespace

void DrawOSPSheet(TWorksheet& sheet, const TOrmNode& cable, std::span<const TOrmPort> ports)
{
    DrawCableFrame(sheet, cColumns, cable, ports.size());
    if (!ports.empty())
        sheet.SetCellText(cTitleRow, 0, Title(cable, ports.front()));
    // Rows follow the position in the span: ports numbered 1 and 3 land on the first two fibre
    // rows.
    for (int row = cFirstFibreRow; const TOrmPort& port : ports)
        WriteFibre(sheet, row++, port);
}

} // namespace quorrel
