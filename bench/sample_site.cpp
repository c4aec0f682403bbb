/*
 * Fills a database with a made-up site whose layout follows from running numbers, without chance.
 * AddSampleSite runs a TSiteBuilder inside one write transaction. The builder stores the site, its
 * cables and its systems at once, but keeps the ports in memory under IDs that it assigns in
 * advance, because a patch names the port at its other end by ID. TFloorPlan gives each port its
 * place as it is made. Once the circuits have patched the ports, they are stored in the order of
 * their IDs.
 */
#include "bench/sample_site.h"

#include <fmt/format.h>

namespace quorrel::bench {
namespace {

constexpr auto cAuthor = "admin";

// A shelf holds Positions times Drawers ports, and a rack ShelvesPerRack times that. For st3M this
// is 12 * 12 = 144 a shelf and 432 a rack.
struct TShelfShape {
    TShelfType Type;
    int Positions; ///< Of one drawer, row or face plate.
    int Drawers;
    int ShelvesPerRack;
};

/// The first six take OSP cables; all take IFC cables.
constexpr TShelfShape cCableShelves[] = {{st3M, 12, 12, 3},       {stFACT, 48, 1, 12},    {stFOMS, 48, 1, 12},
                                         {stMFPS, 48, 1, 12},     {stBlock, 24, 1, 8},    {stODF, 12, 12, 4},
                                         {stBreakout, 48, 1, 12}, {stOFTP_3F, 12, 3, 12}, {stOFTP_4F, 12, 4, 12}};
// 8 * 10 = 80 positions, just the ports of one system, so each system fills one shelf.
constexpr TShelfShape cSystemShelf{stSystem, 8, 10, 6};

/// Hands out free positions. A rack holds shelves of one type, and stands in the row of its route.
class TFloorPlan {
public:
    void Place(TOrmPort& port, TNodeRoute route, const TShelfShape& shape)
    {
        // Each pair of route and shelf type has one open rack. A new pair starts with an empty
        // name and a count of 0.
        auto& [rack, used] = FOpenRacks[{route, shape.Type}];
        const int perShelf = shape.Positions * shape.Drawers;
        if (rack.empty() || used == perShelf * shape.ShelvesPerRack) {
            // All shelf types on a route share one count, so no two of its racks get the same
            // name. Callers pass nrA or nrB, never nrAB.
            rack = fmt::format("{}{:02}", route == nrA ? "1A" : "2B", ++FRackCounts[route]);
            used = 0;
        }
        port.Rack = rack;
        port.ShelfType = shape.Type;
        // With 150 positions used in an st3M rack, the next port gets SB (150 / 144 + 1) * 2 = 4,
        // CDFVR 6 / 12 + 1 = 1 and PortPos 150 % 12 + 1 = 7. The count goes up in the last of
        // these lines, after the others have read it.
        port.SB = (used / perShelf + 1) * (shape.Type == st3M ? 2 : 1); // A slack shelf sits below each 3M one.
        port.CDFVR = used % perShelf / shape.Positions + 1;
        port.PortPos = used++ % shape.Positions + 1;
    }

private:
    // The value is the name of the open rack and the number of positions used in it.
    std::map<std::pair<TNodeRoute, TShelfType>, std::pair<std::string, int>> FOpenRacks;
    std::map<TNodeRoute, int> FRackCounts;
};

class TSiteBuilder {
public:
    explicit TSiteBuilder(TSqliteStore& store)
        : FStore(store), FNextPortID(store.ExecuteList("SELECT MAX(ID) FROM Port")[0].Integer(0) + 1)
    {
        const auto number = store.RetrieveList<TOrmSite>().size() + 1;
        FStac = fmt::format("HUB{}", number);
        FSiteID = Insert(TOrmSite{.SiteSTAC = FStac, .SiteName = fmt::format("Exchange {}", number)});
    }

    // Cables and systems come before the circuits, which patch their ports. For each unit of size
    // they make 20 * 144 + 40 * 96 + 41 * 80 = 10,000 ports.
    TID Build(int size)
    {
        for (int number = 1; number <= 20 * size; ++number)
            AddOspCable(number);
        for (int number = 1; number <= 40 * size; ++number)
            AddIfcCable(number);
        for (int number = 1; number <= 41 * size; ++number)
            AddSystem(number);
        AddCircuits(size);
        // The patches have named these IDs, so they go in by that order.
        std::map<TID, const TOrmPort*> byID;
        // The lists are by type, but the IDs run across types: each IFC cable takes 48 for one
        // type and then 48 for the other. The pointers stay valid because no list grows any more.
        for (const auto& ports : FPorts) {
            for (const TOrmPort& port : ports)
                byID[port.ID] = &port;
        }
        for (const auto& [id, port] : byID) {
            // The store assigns the ID itself. A mismatch would leave patches that point at the
            // wrong ports, so the exception keeps AddSampleSite from committing.
            if (Insert(*port) != id)
                throw std::runtime_error("Sample sites need a database in which no port was ever deleted");
        }
        return FSiteID;
    }

private:
    template <Record T>
    TID Insert(T row)
    {
        row.StampNew(cAuthor);
        return FStore.Add(row).ID;
    }

    TID AddCable(TOrmNode cable, int number)
    {
        cable.SiteID = FSiteID;
        cable.StacA = FStac;
        cable.SetNodeNo(number);
        return Insert(cable);
    }

    // The span covers the end of the type's list. It is valid only until more ports of that type
    // are added, as the list may then move.
    std::span<TOrmPort> AddPorts(TID nodeID, TPortType type, int count, TNodeRoute route, const TShelfShape& shape)
    {
        for (int number = 1; number <= count; ++number) {
            TOrmPort& port = FPorts[type].emplace_back();
            port.ID = FNextPortID++;
            port.SiteID = FSiteID;
            port.NodeID = nodeID;
            port.PortType = type;
            port.PortNo = number;
            port.TermType = type == ptOSP ? omSCAPC : omLCPC;
            port.SubShelf = cNoSubShelf;
            FFloor.Place(port, route, shape);
        }
        return std::span(FPorts[type]).last(count);
    }

    void AddOspCable(int number)
    {
        const TNodeRoute route = number % 2 ? nrA : nrB;
        const std::string farEnd = fmt::format("R{:03}", number % 37);
        const TID id = AddCable({.Node = enOSP,
                                 .NodeType = std::string(cOSPTypes[number % 3 == 0]),
                                 .NumPorts = 144,
                                 .Route = route,
                                 .StacB = farEnd},
                                number);
        // Halving the number first gives each shelf type to both routes: cables 2 and 3 share one,
        // on routes B and A. A plain remainder by 6 would tie every type to a single route.
        for (TOrmPort& port : AddPorts(id, ptOSP, 144, route, cCableShelves[number / 2 % 6])) {
            port.RSST = farEnd;
            // Runs from 1.25 for cable 37 to 46.25 for cable 36. All ports of a cable have the
            // same distance.
            port.Distance = 1.25 * (number % 37 + 1);
            port.Notes = port.PortNo % 50 == 0 ? "High loss at the second joint" : "";
        }
    }

    void AddIfcCable(int number)
    {
        // Every tenth cable joins the routes, with its OSP side on A and its equipment side on B.
        // The others have both sides on one route.
        const TNodeRoute route = number % 10 == 0 ? nrAB : number % 2 ? nrA : nrB;
        const TID id =
            AddCable({.Node = enIFC, .NodeType = "Tie", .NumPorts = 48, .Route = route, .StacB = FStac}, number);
        AddPorts(id, ptIFC_OSP, 48, route == nrAB ? nrA : route, cCableShelves[number % 9]);
        // The shift by 5 puts the two sides on different shelf types: cable 4 takes entries 4 and
        // 0.
        AddPorts(id, ptIFC_EQU, 48, route == nrAB ? nrB : route, cCableShelves[(number + 5) % 9]);
    }

    void AddSystem(int number)
    {
        constexpr const char* cTypes[] = {"DWDM", "OLT", "Router", "SDH"};
        const std::string type = cTypes[number % std::size(cTypes)];
        const TID id = Insert(TOrmNode{.SiteID = FSiteID,
                                       .Node = enSYS,
                                       .NodeType = type,
                                       .NodeName = fmt::format("{}-{}-{:03}", FStac, type, number)});
        for (TOrmPort& port : AddPorts(id, ptSYS, 80, number % 2 ? nrA : nrB, cSystemShelf)) {
            port.RSST = type;
            port.PortDir = port.PortNo % 2 ? pdTXO : pdRXI;
        }
    }

    /// Of every three circuits, two reach their system through an IFC cable and one directly. Some traffic is spare.
    void AddCircuits(int size)
    {
        // The last tenth of the traffic gets no ports. For size 1, 1,800 circuits use 1,800 ports
        // each of OSP and SYS and 1,200 on each side of the IFC cables, 6,000 in all.
        const int carried = 1800 * size;
        for (int number = 0, tie = 0; number < 2000 * size; ++number) {
            const TID traffic =
                Insert(TOrmTraffic{.SiteID = FSiteID,
                                   .TrafficName = fmt::format("{}-R{:03} 10GE {:05}", FStac, number % 37, number),
                                   .CircuitName = fmt::format("CCT{:07}", 1000003 + 7 * number)});
            if (number >= carried)
                continue;
            // No port is picked twice, because each type has more ports than it is asked for. For
            // size 1, circuit 5 takes OSP port 2880 * 5 / 1800 = 8, counted from 0.
            TOrmPort& outside = Spread(ptOSP, number, carried);
            TOrmPort& system = Spread(ptSYS, number, carried);
            if (number % 3 == 0) {
                Patch(outside, system, traffic);
            } else {
                Patch(outside, Spread(ptIFC_OSP, tie, carried * 2 / 3), traffic);
                // The count goes up only here, after both sides have used it. The two IFC lists
                // are equally long and in the same order, so one index means the same fibre of the
                // same cable.
                Patch(Spread(ptIFC_EQU, tie++, carried * 2 / 3), system, traffic);
            }
        }
    }

    /// One of `count` ports that are spread evenly over all of their type.
    TOrmPort& Spread(TPortType type, int index, int count) { return FPorts[type][FPorts[type].size() * index / count]; }

    // Sets both ends, so that each port names the other and both carry the same traffic.
    static void Patch(TOrmPort& one, TOrmPort& other, TID traffic)
    {
        one.PatchedToID = other.ID;
        other.PatchedToID = one.ID;
        one.TrafficID = other.TrafficID = traffic;
    }

    TSqliteStore& FStore;
    TID FNextPortID;
    TID FSiteID = 0;
    std::string FStac;
    TFloorPlan FFloor;
    std::array<std::vector<TOrmPort>, cPortType.size()> FPorts; ///< By port type.
};

} // namespace

TID AddSampleSite(TSqliteStore& store, int size)
{
    // One transaction for the whole site spares a commit for each row, and nothing is committed
    // unless Build returns.
    TTransaction transaction(store.Database(), TTransaction::tkWrite);
    const TID siteID = TSiteBuilder(store).Build(size);
    transaction.Commit();
    return siteID;
}

} // namespace quorrel::bench
