// The rows of one site, linked to each other and indexed. Once built, it is only read.
#pragma once

#include "model/records.h"

#include <span>
#include <unordered_map>

namespace quorrel {

class TLinkedSite {
public:
    /// No site: ID 0 and no rows.
    TLinkedSite() = default;
    TLinkedSite(TOrmSite site, std::vector<TOrmTraffic> traffic, std::vector<TOrmNode> nodes,
                std::vector<TOrmPort> ports);

    // The rows point at each other, which a move keeps and a copy would not.
    TLinkedSite(TLinkedSite&&) = default;
    TLinkedSite& operator=(TLinkedSite&&) = default;

    TID SiteID() const { return FSiteRec.ID; }
    const TOrmSite& SiteRec() const { return FSiteRec; }
    const std::vector<TOrmTraffic>& ListTraffic() const { return FListTraffic; }
    const std::vector<TOrmNode>& ListNodes() const { return FListNodes; }
    /// Ordered by NodeID, SubShelf and PortNo.
    const std::vector<TOrmPort>& ListPorts() const { return FListPorts; }
    bool HasRecords() const { return !FListNodes.empty(); }

    // Null for an ID that is not in the site. A port whose node is missing is listed, but never found.
    const TOrmTraffic* FindTraffic(TID id) const;
    const TOrmNode* FindNode(TID id) const;
    const TOrmPort* FindPort(TID id) const;
    /// The first system port that carries the traffic. It always has a Node.
    const TOrmPort* FindSystemPort(TID trafficID) const;

    TOrmNodeArray NodesOfKind(TEnumNode kind) const;
    /// A node's ports of every type, in the order of ListPorts.
    std::span<const TOrmPort> PortsOf(TID nodeID) const;
    std::int64_t CountPorts(TID nodeID) const { return std::ssize(PortsOf(nodeID)); }
    std::int64_t GetNextIFCNo() const;

    // Empty for an ID that is not in the site.
    std::string TrafficName(TID trafficID) const;
    std::string TrafficCircuit(TID trafficID) const;
    /// Type and position of the first system port that carries the traffic.
    std::string TrafficSystem(TID trafficID) const;
    std::string PortLabel(TID portID) const;
    std::string PortEquip(TID portID) const;

private:
    void IndexPorts();
    void LinkPatches();
    void LinkTwins();

    TOrmSite FSiteRec;
    std::vector<TOrmTraffic> FListTraffic;
    std::vector<TOrmNode> FListNodes;
    std::vector<TOrmPort> FListPorts;
    std::unordered_map<TID, const TOrmTraffic*> FDictTraffic;
    std::unordered_map<TID, const TOrmNode*> FDictNodes;
    std::unordered_map<TID, const TOrmPort*> FDictPorts;
    std::unordered_map<TID, const TOrmPort*> FDictSystem; ///< By traffic ID.
};

/// Whether there are ports, and all of them carry one and the same traffic.
bool SameTraffic(const TPortArray& ports);

} // namespace quorrel
