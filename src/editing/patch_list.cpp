/*
 * Lists the patches of a site, one row for each pair of ports. ListPatches walks the ports in the
 * site's order; the end that it meets first opens the row and becomes the From side, and the
 * traffic shown is the one of that port. The rows hold copies of the texts, so they do not change
 * with the ports.
 */
#include "editing/patch_list.h"

#include "model/text.h"

#include <unordered_set>

namespace quorrel {
namespace {

std::string NodeName(const TOrmPort& port)
{
    return port.Node ? port.Node->NodeName : "";
}

std::string ShelfTypeOrSystem(const TOrmPort& port)
{
    return port.ShelfType == stSystem ? port.RSST : port.GetShelfTypeStr();
}

TPatchRec RowOpenedBy(const TOrmPort& from)
{
    TPatchRec row{from.ID, from.GetPortLabelStr(), NodeName(from), ShelfTypeOrSystem(from)};
    if (const TOrmTraffic* traffic = from.Traffic) {
        row.TraffID = traffic->ID;
        row.TraffName = traffic->TrafficName;
        row.TraffCircuit = traffic->CircuitName;
    }
    // Without a linked partner the To fields keep their defaults, but the row is still listed.
    if (const TOrmPort* to = from.ToPort) {
        row.ToID = to->ID;
        row.ToPos = to->GetPortLabelStr();
        row.ToNode = NodeName(*to);
        row.ToShelfType = ShelfTypeOrSystem(*to);
    }
    return row;
}

} // namespace

std::string TPatchRec::FullString() const
{
    // The fields are joined without separators, in upper case, so a text to be found in it must be
    // in upper case as well.
    return UpperCase(FromPos + FromNode + FromShelfType + TraffName + TraffCircuit + ToShelfType + ToNode + ToPos);
}

std::vector<TPatchRec> ListPatches(const TLinkedSite& site)
{
    std::vector<TPatchRec> rows;
    rows.reserve(std::ranges::count_if(site.ListPorts(), &TOrmPort::IsPatched) / 2);
    std::unordered_set<TID> used(site.ListPorts().size());
    for (const TOrmPort& port : site.ListPorts()) {
        // Ports 5 and 8 that name each other give one row: 5 opens it and marks both, and 8 is
        // then skipped. The test of the partner also keeps out a port 9 that names 8, so no port
        // appears in two rows.
        if (port.PatchedToID == 0 || used.contains(port.ID) || used.contains(port.PatchedToID))
            continue;
        used.insert({port.ID, port.PatchedToID});
        rows.push_back(RowOpenedBy(port));
    }
    return rows;
}

} // namespace quorrel
