/*
 * Reads a site's cables in two steps: ListRacks turns the rack names into a quoted SQL list, and
 * LoadCables puts that list into a second query and reads each row into a TCable. One row sums up
 * the ports that share NodeID, Rack, SB and CDFVR. Once all rows are in, FixA2BCables replaces the
 * equipment position of cables between the routes.
 */
#include "workbook/cable_list.h"

#include <fmt/format.h>

#include <unordered_map>
#include <utility>

namespace quorrel {
namespace {

constexpr std::string_view CSQL_RackList = "SELECT DISTINCT   N.Route AS NRoute,   P.Rack AS PRack "
                                           "FROM      Port P   LEFT JOIN       Node N ON N.ID=P.NodeID "
                                           "WHERE   P.SiteID={} AND   P.PortType IN (0, 1) AND   N.Route IN (0,1) "
                                           "ORDER BY   N.Route,   P.Rack  ";

// ReadCable takes these columns by position, so the list and its fields must change together. PP
// is the port of type 2 with the same node and number, and the EQ columns are null where there is
// none.
constexpr std::string_view CSQL_CableList =
    "SELECT  N.SiteID,  P.NodeID,  N.Route,  N.NodeName,  N.NodeType,  N.StacA,  N.StacB,  "
    "P.PortType,  P.PortNo,  P.RACK,  P.SB,  P.SubShelf,  P.ShelfType,  P.CDFVR,  "
    "MIN(P.PortPos) AS FirstPos,  MAX(P.PortPos) AS LastPos,  MIN(P.PortNo) AS FirstPort,  MAX(P.PortNo) AS LastPort,  "
    "PP.Rack AS EQ_RACK,  PP.SB AS EQ_SB,  PP.CDFVR AS EQ_CDFVR  "
    "FROM  Port P  "
    "LEFT JOIN  Node N ON N.ID=P.NodeID  "
    "LEFT JOIN  Port PP ON PP.NodeID=P.NodeID AND PP.PortNo=P.PortNo AND PP.PortType=2  "
    "WHERE  P.Rack IN ({}) AND P.ShelfType IN (0,1,2,3,4,5,6,7,8) AND N.SiteID={}  "
    "GROUP BY  P.NodeID, P.Rack, P.SB, P.CDFVR  "
    "ORDER BY  P.RACK ASC,  P.SB DESC,  P.CDFVR ASC,  FirstPos ASC";

std::string SqlLiteral(std::string_view text)
{
    // A quote inside the text is doubled, so it's becomes 'it''s' and stays one literal.
    std::string literal = "'";
    for (const char byte : text)
        literal.append(byte == '\'' ? 2 : 1, byte);
    return literal + '\'';
}

/// Hands out the cells of a row from left to right.
class TRowReader {
public:
    explicit TRowReader(const TResultRow& row) : FRow(row) {}

    std::string Text() { return FRow.Text(FColumn++); }

    int Integer()
    {
        const std::int64_t value = FRow.Integer(FColumn++);
        if (!std::in_range<std::int32_t>(value))
            throw std::range_error(fmt::format("The number {} is out of range for a rack drawing.", value));
        return static_cast<int>(value);
    }

    template <class TEnum>
    TEnum Member()
    {
        const int ordinal = Integer();
        // An ordinal that does not fit a byte, such as -1 or 300, becomes cNoMember. One that fits
        // is cast without a check that the enum names it.
        return static_cast<TEnum>(std::in_range<std::uint8_t>(ordinal) ? ordinal : cNoMember);
    }

private:
    const TResultRow& FRow;
    std::size_t FColumn = 0;
};

TCable ReadCable(TRowReader next)
{
    // Braced initialisers are evaluated from left to right, so each call takes the column that
    // belongs to its field.
    return {.SiteID = next.Integer(),
            .NodeID = next.Integer(),
            .Route = next.Member<TNodeRoute>(),
            .NodeName = next.Text(),
            .NodeType = next.Text(),
            .StacA = next.Text(),
            .StacB = next.Text(),
            .PortType = next.Member<TPortType>(),
            .PortNo = next.Integer(),
            .Rack = next.Text(),
            .SB = next.Integer(),
            .SubShelf = next.Integer(),
            .ShelfType = next.Member<TShelfType>(),
            .CDFVR = next.Integer(),
            .FirstPos = next.Integer(),
            .LastPos = next.Integer(),
            .FirstPort = next.Integer(),
            .LastPort = next.Integer(),
            .EQ_Rack = next.Text(),
            .EQ_SB = next.Integer(),
            .EQ_CDFVR = next.Integer()};
}

} // namespace

void TCableList::FixA2BCables()
{
    // The keys view names inside Cables and the values point at its elements, so Cables must not
    // grow or be reordered while the map is in use. Where several cables on sub-shelf 1 share a
    // name, the last one wins.
    std::unordered_map<std::string_view, const TCable*> farEnds;
    for (const TCable& cable : Cables) {
        if (cable.SubShelf == 1)
            farEnds[cable.NodeName] = &cable;
    }
    for (TCable& cable : Cables) {
        const auto farEnd = farEnds.find(cable.NodeName);
        if (cable.Route != nrAB || cable.PortType != ptIFC_EQU || farEnd == farEnds.end())
            continue;
        cable.EQ_Rack = farEnd->second->Rack;
        cable.EQ_SB = farEnd->second->SB;
        cable.EQ_CDFVR = farEnd->second->CDFVR;
    }
}

std::string ListRacks(IRecordStore& store, TID siteID)
{
    std::vector<std::string> literals;
    // Column 1 is the rack. Column 0 is the route, so a rack on both routes is listed twice, which
    // changes nothing inside IN.
    for (const TResultRow& row : store.ExecuteList(fmt::format(CSQL_RackList, siteID)))
        literals.push_back(SqlLiteral(row.Text(1)));
    return fmt::to_string(fmt::join(literals, ","));
}

TCableList LoadCables(IRecordStore& store, TID siteID, const std::string& rackListStr)
{
    TCableList list;
    // Without racks the query would contain IN (), which standard SQL does not accept.
    if (rackListStr.empty())
        return list;
    // The list goes in as it stands, so its racks must already be quoted as ListRacks does it.
    for (const TResultRow& row : store.ExecuteList(fmt::format(CSQL_CableList, rackListStr, siteID)))
        list.Cables.push_back(ReadCable(TRowReader(row)));
    // Needs the complete list, since a far end may come after the cable that refers to it.
    list.FixA2BCables();
    return list;
}

} // namespace quorrel
