/*
 * Takes over the rows of one site, sorts the ports and links the rows by pointers into its own
 * vectors. The constructor does this in a fixed order: sort, index, then link patches and twins.
 * After that the vectors must not grow or be reordered, since the indexes and the links between
 * ports point at their elements. The lookups and text helpers read those indexes.
 */
#include "model/linked_site.h"

#include <algorithm>
#include <limits>
#include <tuple>
#include <utility>

namespace quorrel {
namespace {

template <class TRow>
std::unordered_map<TID, const TRow*> IndexByID(const std::vector<TRow>& rows)
{
    // If two rows have the same ID, the first one is kept.
    std::unordered_map<TID, const TRow*> index(rows.size());
    for (const TRow& row : rows)
        index.emplace(row.ID, &row);
    return index;
}

template <class TRow>
const TRow* Find(const std::unordered_map<TID, const TRow*>& index, TID id)
{
    // An ID of 0 or less means no reference, and is not looked up even if a row has it.
    const auto found = id > 0 ? index.find(id) : index.end();
    return found == index.end() ? nullptr : found->second;
}

// NodeID leads, so a node's ports lie side by side. PortsOf and LinkTwins depend on that.
auto PortOrder(const TOrmPort& port)
{
    return std::tuple(port.NodeID, port.SubShelf, port.PortNo);
}

// Pairs the two sides of a cable's fibres by PortNo. Only the OSP side gets an EquPort; it is null
// on every other port. Where a PortNo repeats on the equipment side, the first in list order is
// taken.
void LinkTwinsOfNode(std::span<TOrmPort> ports)
{
    std::unordered_map<std::int64_t, const TOrmPort*> equipmentSide;
    for (const TOrmPort& port : ports) {
        if (port.PortType == ptIFC_EQU)
            equipmentSide.try_emplace(port.PortNo, &port);
    }
    for (TOrmPort& port : ports) {
        const auto twin = port.PortType == ptIFC_OSP ? equipmentSide.find(port.PortNo) : equipmentSide.end();
        port.EquPort = twin == equipmentSide.end() ? nullptr : twin->second;
    }
}

} // namespace

TLinkedSite::TLinkedSite(TOrmSite site, std::vector<TOrmTraffic> traffic, std::vector<TOrmNode> nodes,
                         std::vector<TOrmPort> ports)
    : FSiteRec(std::move(site)), FListTraffic(std::move(traffic)), FListNodes(std::move(nodes)),
      FListPorts(std::move(ports)), FDictTraffic(IndexByID(FListTraffic)), FDictNodes(IndexByID(FListNodes))
{
    // Sorting moves the rows, so it has to come before IndexPorts stores their addresses.
    if (!std::ranges::is_sorted(FListPorts, {}, PortOrder))
        std::ranges::stable_sort(FListPorts, {}, PortOrder);
    IndexPorts();
    LinkPatches();
    LinkTwins();
}

void TLinkedSite::IndexPorts()
{
    FDictPorts.reserve(FListPorts.size());
    for (TOrmPort& port : FListPorts) {
        port.Node = FindNode(port.NodeID);
        // A port without a node stays out of both port indexes. Callers may therefore use the Node
        // of any port that FindPort or FindSystemPort returns without testing it.
        if (!port.Node)
            continue;
        FDictPorts.emplace(port.ID, &port);
        if (port.PortType == ptSYS && port.TrafficID > 0)
            FDictSystem.try_emplace(port.TrafficID, &port);
    }
}

// Runs after IndexPorts is complete, because a port may be patched to one that stands later in the
// list.
void TLinkedSite::LinkPatches()
{
    for (TOrmPort& port : FListPorts) {
        port.ToPort = FindPort(port.PatchedToID);
        port.Traffic = FindTraffic(port.TrafficID);
    }
}

void TLinkedSite::LinkTwins()
{
    for (std::span<TOrmPort> rest = FListPorts; !rest.empty();) {
        // The front port is one of those counted, so the count is at least 1 and the loop always
        // advances.
        const auto count = PortsOf(rest.front().NodeID).size();
        LinkTwinsOfNode(rest.first(count));
        rest = rest.subspan(count);
    }
}

const TOrmTraffic* TLinkedSite::FindTraffic(TID id) const
{
    return Find(FDictTraffic, id);
}

const TOrmNode* TLinkedSite::FindNode(TID id) const
{
    return Find(FDictNodes, id);
}

const TOrmPort* TLinkedSite::FindPort(TID id) const
{
    return Find(FDictPorts, id);
}

const TOrmPort* TLinkedSite::FindSystemPort(TID trafficID) const
{
    return Find(FDictSystem, trafficID);
}

TOrmNodeArray TLinkedSite::NodesOfKind(TEnumNode kind) const
{
    TOrmNodeArray nodes;
    for (const TOrmNode& node : FListNodes) {
        if (node.Node == kind)
            nodes.push_back(&node);
    }
    return nodes;
}

std::span<const TOrmPort> TLinkedSite::PortsOf(TID nodeID) const
{
    // Not equal_range: Clang 14, which builds the fuzz targets, cannot compile the subrange that it returns.
    return {std::ranges::lower_bound(FListPorts, nodeID, {}, &TOrmPort::NodeID),
            std::ranges::upper_bound(FListPorts, nodeID, {}, &TOrmPort::NodeID)};
}

std::int64_t TLinkedSite::GetNextIFCNo() const
{
    std::int64_t highest = 0;
    for (const TOrmNode* cable : NodesOfKind(enIFC))
        highest = std::max(highest, cable->NodeNo);
    // Without cables the result is 1. At the largest value it stays there, as adding 1 would
    // overflow.
    return highest < std::numeric_limits<std::int64_t>::max() ? highest + 1 : highest;
}

std::string TLinkedSite::TrafficName(TID trafficID) const
{
    const TOrmTraffic* traffic = FindTraffic(trafficID);
    return traffic ? traffic->TrafficName : "";
}

std::string TLinkedSite::TrafficCircuit(TID trafficID) const
{
    const TOrmTraffic* traffic = FindTraffic(trafficID);
    return traffic ? traffic->CircuitName : "";
}

std::string TLinkedSite::TrafficSystem(TID trafficID) const
{
    const TOrmPort* port = FindSystemPort(trafficID);
    return port ? port->Node->NodeType + ' ' + port->SystemLabel() : "";
}

std::string TLinkedSite::PortLabel(TID portID) const
{
    const TOrmPort* port = FindPort(portID);
    return port ? port->GetPortLabelStr() : "";
}

std::string TLinkedSite::PortEquip(TID portID) const
{
    const TOrmPort* port = FindPort(portID);
    return port ? port->Node->NodeName : "";
}

bool SameTraffic(const TPortArray& ports)
{
    // An empty list and a first port without traffic both give 0, which is refused below: IDs 7, 7
    // are the same traffic, but 0, 0 are not.
    const TID first = ports.empty() ? 0 : ports.front()->TrafficID;
    return first != 0 && std::ranges::all_of(ports, [first](const TOrmPort* port) { return port->TrafficID == first; });
}

} // namespace quorrel
