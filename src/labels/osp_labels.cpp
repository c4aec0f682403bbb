/*
 * Prints the labels of OSP cables. AddOSPLabels makes one ID list of the cables and loads the
 * texts for the chosen kinds, and AddSingleLabels turns each text into a page. Drawer numbers and
 * cable labels come from a single query, which runs once however many of the three choices that
 * use it are set. The end STAC labels have a query of their own, whose rows are joined into runs
 * of fibres here rather than in SQL.
 */
#include "labels/osp_labels.h"

#include "labels/cable_queries.h"
#include "model/text.h"

#include <fmt/format.h>

#include <map>

namespace quorrel {
namespace {

/// Blocks and ODF frames have neither doors nor drawers.
const TShelfTypeSet cLabelledShelves = {st3M, stFACT, stFOMS, stMFPS};

struct TDrawerTexts {
    TLabelTexts DrawerNos;
    TLabelTexts CableLabels;
};

TDrawerTexts LoadCableAndDrawNumbers(IRecordStore& store, const std::string& nodeIDs)
{
    enum { colNodeID, colStacA, colStacB, colNodeType, colNodeNo, colNumPorts, colMinPort, colMaxPort, colDraw };
    // This gives a row for each cable and drawer. The conditions on Port columns also drop cables
    // without a port, in spite of the LEFT JOIN.
    const std::string sql = fmt::format(
        " SELECT    N.ID AS NodeID,   N.StacA AS StacA,   N.StacB AS StacB,   N.NodeType AS NodeType,"
        "   N.NodeNo AS NodeNo,   N.NumPorts AS NumPorts,   MIN(P.PortNo) AS MinPort,   MAX(P.PortNo) AS MaxPort,"
        "   P.CDFVR AS Draw"
        " FROM   Node N LEFT JOIN   Port P ON P.NodeID = N.ID"
        " WHERE   P.CDFVR IS NOT NULL   AND N.ID IN ({})   AND ShelfType in ({})"
        " GROUP BY   P.NodeID,P.CDFVR",
        nodeIDs, ShelfTypeSetStr(cLabelledShelves));
    TDrawerTexts texts;
    for (const TResultRow& row : store.ExecuteList(sql)) {
        // A drawer of zero or below gets no number label, but its row still gives a cable label.
        if (const auto drawer = row.Integer(colDraw); drawer > 0)
            texts.DrawerNos.push_back(fmt::format("D{}", drawer));
        // Cable number and port count are padded with blanks to two places, so cable 3 with 48
        // ports reads " 3/48".
        texts.CableLabels.push_back(fmt::format("{}-{} {} {:2}/{:2} F{}-{}", row.Text(colStacA), row.Text(colStacB),
                                                row.Text(colNodeType), row.Integer(colNodeNo), row.Integer(colNumPorts),
                                                row.Integer(colMinPort), row.Integer(colMaxPort)));
    }
    return texts;
}

/// In text order and without duplicates, both regardless of case.
TLabelTexts SortedSet(const TLabelTexts& texts)
{
    // The upper-case key both sorts and finds duplicates. Since emplace leaves an existing entry
    // alone, the first spelling stays. The order is that of text, not of numbers: "FIB 13-24"
    // comes before "FIB 2-12".
    std::map<std::string, std::string> byUpperCase;
    for (const std::string& text : texts)
        byUpperCase.emplace(UpperCase(text), text);
    TLabelTexts sorted;
    for (auto& [key, text] : byUpperCase)
        sorted.push_back(std::move(text));
    return sorted;
}

/// One label for each run of a cable's fibres that share a drawer and a remote STAC.
TLabelTexts LoadEndSTACs(IRecordStore& store, const std::string& nodeIDs)
{
    enum { colDrawer, colPortNo, colRSST, colDistance, colNodeID };
    // The comparison leaves out NULL too.
    const TResultTable rows = store.ExecuteList(fmt::format("SELECT CDFVR, PortNo, RSST, Distance, NodeID FROM Port"
                                                            " WHERE NodeID IN ({}) AND ShelfType in ({}) AND RSST <> ''"
                                                            " ORDER BY NodeID, CDFVR, PortNo",
                                                            nodeIDs, ShelfTypeSetStr(cLabelledShelves)));
    // Only neighbouring rows are joined, so the query must sort by cable and drawer first. Sorting
    // by port number after that makes the first and last rows of a run its lowest and highest
    // fibre. If ports 1 to 12 of a drawer lead to one STAC and 13 to 24 to another, the labels are
    // "FIB 1-12" and "FIB 13-24".
    const auto runOf = [](const TResultRow& row) {
        return std::tuple(row.Integer(colNodeID), row.Integer(colDrawer), row.Text(colRSST));
    };
    TLabelTexts labels;
    for (auto first = rows.begin(); first != rows.end();) {
        const auto end = std::find_if(first, rows.end(), [&](const auto& row) { return runOf(row) != runOf(*first); });
        // The distance is that of the first fibre in the run.
        labels.push_back(fmt::format("FIB {}-{} {} {}KM", first->Integer(colPortNo), std::prev(end)->Integer(colPortNo),
                                     first->Text(colRSST), FixedNumber(first->Real(colDistance), 3)));
        first = end;
    }
    // Runs of different cables that give the same text share one label.
    return SortedSet(labels);
}

} // namespace

void AddOSPLabels(TLabelReport& report, IRecordStore& store, const TOrmNodeArray& cables, const TOSPLabelChoice& choice)
{
    // Without cables the ID list would be empty and the queries malformed.
    if (cables.empty())
        return;
    const std::string nodeIDs = NodesToIsStr(cables);
    const bool needsDrawers = choice.DrawerNos || choice.DoorLabels || choice.DrawerLabels;
    const TDrawerTexts drawers = needsDrawers ? LoadCableAndDrawNumbers(store, nodeIDs) : TDrawerTexts();

    if (choice.ShelfNos)
        AddSingleLabels(report, LoadShelfNumbers(store, nodeIDs, cLabelledShelves));
    if (choice.DrawerNos)
        AddSingleLabels(report, drawers.DrawerNos);
    if (choice.DoorLabels)
        AddSingleLabels(report, drawers.CableLabels);
    if (choice.DrawerLabels)
        AddSingleLabels(report, drawers.CableLabels);
    if (choice.EndSTACLabels)
        AddSingleLabels(report, LoadEndSTACs(store, nodeIDs));
}

} // namespace quorrel
