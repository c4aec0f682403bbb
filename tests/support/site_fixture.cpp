/*
 * Stores a site with cables, systems, traffic and patches, as rows for a test to work on. The
 * constructor adds the site first, because nodes and traffic carry its ID. Cables and systems
 * follow the same path: AddNode stores the node and sets its ID, then ports are created from that
 * node and sent as one batch. Applied checks what the store answers to each of these writes.
 */
#include "support/site_fixture.h"

#include "editing/system_ports.h"

namespace quorrel::test {
namespace {

constexpr const char* cAuthor = "fixture";

// Turns a refusal by the store into an exception, so that a test stops at its setup and does not
// go on with rows that are not there.
TID Applied(const TOutcome& outcome)
{
    if (!outcome)
        throw TRefusal(outcome.Status, outcome.Error);
    return outcome.ID;
}

} // namespace

TSiteFixture::TSiteFixture(IRecordStore& store, const std::string& stac, const std::string& name)
    : FStore(store), FSite{.SiteSTAC = stac, .SiteName = name}
{
    FSite.StampNew(cAuthor);
    FSite.ID = Applied(FStore.Add(FSite));
}

TID TSiteFixture::AddOspCable(int number, int fibres, const TCreateRec& layout, TNodeRoute route)
{
    TOrmNode cable{.Node = enOSP,
                   .NodeType = "OFSO",
                   .NodeNo = number,
                   .NumPorts = fibres,
                   .Route = route,
                   .StacA = FSite.SiteSTAC};
    cable.SetStacB("WEST");
    // Comes before CreatePorts, which is handed the cable and should find the ID that the store
    // gave it.
    AddNode(cable);
    AddPorts(CreatePorts(cable, ptOSP, layout));
    return cable.ID;
}

TID TSiteFixture::AddIfcCable(int number, int fibres, const TCreateRec& ospSide, const TCreateRec& equSide,
                              TNodeRoute route)
{
    TOrmNode cable{.Node = enIFC,
                   .NodeType = "DWDM",
                   .NodeNo = number,
                   .NumPorts = fibres,
                   .Route = route,
                   .StacA = FSite.SiteSTAC};
    // Both ends lie in the same site, unlike those of an OSP cable.
    cable.SetStacB(FSite.SiteSTAC);
    AddNode(cable);
    // Both sets of ports belong to the same node and differ in their port type, which is what
    // Port() can select by.
    AddPorts(CreatePorts(cable, ptIFC_OSP, ospSide));
    AddPorts(CreatePorts(cable, ptIFC_EQU, equSide));
    return cable.ID;
}

TID TSiteFixture::AddSystem(const std::string& name, int ports)
{
    TOrmNode system{.Node = enSYS, .NodeType = "DWDM", .NodeName = name};
    AddNode(system);
    AddPorts(CreateSystemPorts(system, {.Rack = "2A02", .NumPorts = ports, .PortType = "No Direction"}, cAuthor));
    return system.ID;
}

TID TSiteFixture::AddTraffic(const std::string& name, const std::string& circuit)
{
    TOrmTraffic traffic{.SiteID = FSite.ID, .TrafficName = name, .CircuitName = circuit};
    traffic.StampNew(cAuthor);
    return Applied(FStore.Add(traffic));
}

// Asks the store anew on each call. Without a side, the first match is returned, so name the side
// for an IFC cable, where both sides may have a port of that number.
TOrmPort TSiteFixture::Port(TID nodeID, int portNo, std::optional<TPortType> side) const
{
    for (TOrmPort& port : FStore.RetrieveList<TOrmPort>("NodeID = ? AND PortNo = ?", {nodeID, portNo})) {
        if (!side || port.PortType == *side)
            return port;
    }
    throw std::out_of_range("No port " + std::to_string(portNo));
}

void TSiteFixture::Patch(const TOrmPort& a, const TOrmPort& b, TID trafficID)
{
    TBatch batch;
    // The pairs hold copies: each end gets the other's ID, but the caller's a and b stay as they
    // were. Fetch them again with Port() to see the patch.
    for (auto [end, partnerID] : {std::pair(a, b.ID), std::pair(b, a.ID)}) {
        end.PatchedToID = partnerID;
        end.TrafficID = trafficID;
        // Names the two columns to update. Both ends travel in one batch.
        batch.Update(end, "PatchedToID,TrafficID");
    }
    Applied(FStore.BatchSend(batch));
}

void TSiteFixture::AddNode(TOrmNode& node)
{
    // The ID is written back into the caller's node, which is why it is taken by reference.
    node.SiteID = FSite.ID;
    node.StampNew(cAuthor);
    node.ID = Applied(FStore.Add(node));
}

void TSiteFixture::AddPorts(const std::vector<TOrmPort>& ports)
{
    Applied(FStore.BatchSend(BatchOfAdds(ports)));
}

} // namespace quorrel::test
