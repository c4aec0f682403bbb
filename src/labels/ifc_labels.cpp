/*
 * Prints the labels of IFC cables from queries on their ports. AddIFCLabels turns the cables into
 * one ID list, which each chosen kind of label puts into its own query. The fibre labels go to the
 * report row by row, while the other kinds are first collected as texts and then added in large
 * type. If a later query throws, the labels added before it stay in the report.
 */
#include "labels/ifc_labels.h"

#include "labels/cable_queries.h"
#include "labels/page_builders.h"
#include "model/text.h"

#include <fmt/format.h>

namespace quorrel {
namespace {

const TShelfTypeSet cNumberedShelves = {st3M,  stFACT,     stFOMS,    stMFPS,    stBlock,
                                        stODF, stBreakout, stOFTP_3F, stOFTP_4F, stSlack};

/// The columns that describe one end of a group of fibres, counted from the first of them.
enum TEndColumn { ecStac, ecRack, ecSB, ecCDFVR, ecShelfType, ecMinPos, ecMaxPos, cEndColumns };

/// "AAAA  1A01S2D5P1-12"
std::string EndPosition(const TResultRow& row, std::size_t firstColumn)
{
    const auto number = [&](TEndColumn column) { return row.Integer(firstColumn + column); };
    const auto position = [&](const std::string& withinRack) {
        return fmt::format("{}  {}{}P{}-{}", row.Text(firstColumn + ecStac), row.Text(firstColumn + ecRack), withinRack,
                           number(ecMinPos), number(ecMaxPos));
    };
    // The shelf type decides what SB and CDFVR are called and which comes first. With SB 2 and
    // CDFVR 5, st3M gives "S2D5", stBlock "V5B2" and stODF "B2R5".
    switch (number(ecShelfType)) {
    case st3M:
        return position(fmt::format("S{}D{}", number(ecSB), number(ecCDFVR)));
    case stFACT:
    case stFOMS:
    case stMFPS:
    case stBreakout:
        return position(fmt::format("S{}", number(ecSB)));
    case stBlock:
        return position(fmt::format("V{}B{}", number(ecCDFVR), number(ecSB)));
    case stODF:
        return position(fmt::format("B{}R{}", number(ecSB), number(ecCDFVR)));
    case stOFTP_3F:
    case stOFTP_4F:
        return position(fmt::format("S{}F{}", number(ecSB), number(ecCDFVR)));
    default:
        return "Shelf Type";
    }
}

/// A label for each end of every group of fibres that runs between the same two places. A is the OSP side.
void LoadIFCLabels(TLabelReport& report, IRecordStore& store, const std::string& nodeIDs)
{
    // End A takes columns 1 to 7 and end B columns 8 to 14. The SELECT must therefore list seven
    // columns for each end in the order of TEndColumn, or EndPosition reads the wrong ones.
    enum { colNodeNo, colEndA, colEndB = colEndA + static_cast<int>(cEndColumns) };
    // The join pairs the two ports of a fibre by cable and port number. Grouping by the place at
    // both ends splits a cable wherever either end changes: 24 fibres from one drawer at A to two
    // drawers at B give two groups, each with its own range of positions.
    const std::string sql =
        fmt::format("SELECT N.NodeNo,"
                    " N.StacA, A.Rack, A.SB, A.CDFVR, A.ShelfType, MIN(A.PortPos), MAX(A.PortPos),"
                    " N.StacB, B.Rack, B.SB, B.CDFVR, B.ShelfType, MIN(B.PortPos), MAX(B.PortPos)"
                    " FROM Port A"
                    " JOIN Port B ON B.NodeID = A.NodeID AND B.PortNo = A.PortNo"
                    " JOIN Node N ON N.ID = A.NodeID"
                    " WHERE A.NodeID IN ({}) AND A.PortType = {} AND B.PortType = {}"
                    " GROUP BY A.NodeID, A.Rack, A.SB, A.CDFVR, A.ShelfType, B.Rack, B.SB, B.CDFVR, B.ShelfType"
                    " ORDER BY N.NodeNo, A.NodeID, MIN(A.PortNo)",
                    nodeIDs, int{ptIFC_OSP}, int{ptIFC_EQU});
    for (const TResultRow& row : store.ExecuteList(sql)) {
        const std::string tfNumber = "TF " + PadNumber(row.Integer(colNodeNo), 4);
        const std::string endA = EndPosition(row, colEndA);
        const std::string endB = EndPosition(row, colEndB);
        // The first position goes on the upper line, so the two labels differ just in which end
        // stands on top.
        AddTFLabel(report, tfNumber, endA, endB);
        AddTFLabel(report, tfNumber, endB, endA);
    }
}

/// One for each drawer. A route that has no name gets no label.
TLabelTexts LoadRouteLabels(IRecordStore& store, const std::string& nodeIDs)
{
    // Only the route is read below, but the other columns make DISTINCT keep a row for each
    // drawer: one route on three drawers gives three labels, and two cables of that route in the
    // same drawer give one.
    const std::string sql =
        fmt::format("SELECT DISTINCT P.Rack AS Rack, P.SB AS Shelf, P.CDFVR AS CDFVR, N.Route AS Route"
                    " FROM Port P LEFT JOIN Node N ON N.ID=P.NodeID WHERE P.NodeID IN ({}) ORDER BY N.Route",
                    nodeIDs);
    TLabelTexts labels;
    for (const TResultRow& row : store.ExecuteList(sql))
        if (const std::string route = EnumToStr(cNodeRoute, static_cast<TNodeRoute>(row.Integer(3))); !route.empty())
            labels.push_back("ROUTE " + route);
    return labels;
}

// Rack and SB are selected to keep equal numbers apart: CDFVR 1 on two shelves gives two labels.
TLabelTexts LoadCDFVR(IRecordStore& store, const std::string& nodeIDs)
{
    const std::string sql = fmt::format(
        "SELECT DISTINCT Rack, SB, CDFVR FROM Port WHERE NodeID IN ({}) AND CDFVR>0 ORDER BY Rack, SB, CDFVR", nodeIDs);
    TLabelTexts labels;
    for (const TResultRow& row : store.ExecuteList(sql))
        labels.push_back(std::to_string(row.Integer(2)));
    return labels;
}

} // namespace

void AddIFCLabels(TLabelReport& report, IRecordStore& store, const TOrmNodeArray& cables, const TIFCLabelChoice& choice)
{
    // Without cables the ID list would be empty and the queries malformed.
    if (cables.empty())
        return;
    const std::string nodeIDs = NodesToIsStr(cables);
    if (choice.IFCLabels)
        LoadIFCLabels(report, store, nodeIDs);
    if (choice.ShelfNos)
        AddSingleLabels(report, LoadShelfNumbers(store, nodeIDs, cNumberedShelves));
    if (choice.RouteLabels)
        AddSingleLabels(report, LoadRouteLabels(store, nodeIDs));
    if (choice.FacePlateNos)
        AddSingleLabels(report, LoadCDFVR(store, nodeIDs));
}

} // namespace quorrel
