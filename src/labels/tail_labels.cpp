/*
 * Collects the ports at both ends of patches and lays out their labels on a report. PrintPorts
 * builds a port list of the kind that AddTailLabels takes, whose entries are dereferenced
 * unchecked and so must not be null. Tails get one page per port, while each kind of legend keeps
 * a set of the keys it has met and prints at most one page per key.
 */
#include "labels/tail_labels.h"

#include "labels/page_builders.h"
#include "model/label_text.h"
#include "model/text.h"

#include <set>
#include <tuple>
#include <variant>

namespace quorrel {
namespace {

// Null is accepted because the fibre of an OSP cable has no EquPort, and PrintPorts passes that on
// untested.
void AppendPatchEnds(TPortArray& ends, const TOrmPort* port)
{
    if (!port || !port->IsPatched())
        return;
    ends.push_back(port);
    if (port->ToPort)
        ends.push_back(port->ToPort);
}

TTextParts TrafficLines(const TOrmPort& port, const TTailLabelChoice& choice)
{
    const std::string traffic = port.GetTrafficStr();
    // This comes before the circuit test, so a pre-patch shows its positions or two empty lines,
    // whatever CircuitLabels says.
    if (UpperCase(traffic) == "PRE-PATCH")
        return choice.PositionsBothSides ? TTextParts{port.GetPortLabelStr(), port.GetToPortLabelStr()} : TTextParts{};
    if (choice.CircuitLabels && port.Traffic && !port.Traffic->CircuitName.empty())
        return {traffic, port.Traffic->CircuitName};
    // Also reached when a circuit is wanted but has no name: "AAAA-BBBB OTU 0001" prints as
    // "AAAA-BBBB" above "OTU 0001".
    return SplitTrafficText(traffic);
}

void LoadTailLabels(TLabelReport& report, const TPortArray& ports, const TTailLabelChoice& choice)
{
    for (const TOrmPort* port : ports) {
        const auto [line1, line2] = TrafficLines(*port, choice);
        AddTailLabelAutoSize(report, line1, line2, port->GetPortLabelStr(), port->GetToPortLabelStr());
    }
}

TID LinkedTrafficID(const TOrmPort& port)
{
    return port.Traffic ? port.Traffic->ID : 0;
}

/// Rack, shelf, drawer and traffic: the ports that agree in these share one legend.
using TLegendKey = std::tuple<std::string, std::int64_t, std::int64_t, TID>;

TLegendKey LegendKey(const TOrmPort& port)
{
    return {port.Rack, port.SB, port.CDFVR, LinkedTrafficID(port)};
}

void LoadDrawerLabels(TLabelReport& report, const TPortArray& ports)
{
    std::set<TLegendKey> seen;
    for (const TOrmPort* port : ports) {
        // Ports without linked traffic count as traffic 0, so those in one drawer share a single
        // key.
        if (!seen.insert(LegendKey(*port)).second)
            continue;
        const auto [line1, line2] = SplitTrafficText(port->GetTrafficStr());
        if (port->ShelfType == st3M)
            AddShortLabel(report, line1, line2);
        else if (port->ShelfType == stFACT || port->ShelfType == stFOMS || port->ShelfType == stMFPS)
            AddFOMSLabel(report, line1, line2);
    }
}

void LoadSysLabels(TLabelReport& report, const TLinkedSite& site, const TPortArray& ports)
{
    using TKey = std::variant<TLegendKey, std::string>;
    std::set<TKey> seen;
    for (const TOrmPort* port : ports) {
        // A CustPort that is not empty is a key by itself, whatever the rack or traffic. The
        // variant keeps such a text from ever equalling a legend key.
        if (!seen.insert(port->CustPort.empty() ? TKey(LegendKey(*port)) : TKey(port->CustPort)).second)
            continue;
        const TOrmPort* system = site.FindSystemPort(LinkedTrafficID(*port));
        // Traffic 0 finds no system port, hence the null test. A port that is found has a Node, so
        // that needs none.
        if (system && port->ShelfType == st3M)
            AddDrawerLabel(report, system->SystemLabel(), system->Node->NodeType);
    }
}

} // namespace

TPortArray PrintPorts(const TPortArray& fibres, TPrintPortType printType)
{
    TPortArray ends;
    for (const TOrmPort* fibre : fibres) {
        if (printType != pptSYS)
            AppendPatchEnds(ends, fibre);
        if (printType != pptOSP)
            AppendPatchEnds(ends, fibre->EquPort);
    }
    return ends;
}

void AddTailLabels(TLabelReport& report, const TLinkedSite& site, const TPortArray& ports,
                   const TTailLabelChoice& choice)
{
    if (choice.Tails)
        LoadTailLabels(report, ports, choice);
    if (choice.Legends)
        LoadDrawerLabels(report, ports);
    if (choice.LegendsSystem)
        LoadSysLabels(report, site, ports);
}

} // namespace quorrel
