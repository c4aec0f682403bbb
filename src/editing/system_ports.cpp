/*
 * Builds the port records of a system in memory and returns them. Both public functions fill a
 * template record with BlankPort, copy it once for each port, and set on the template or the copy
 * what differs between ports. Port type and termination arrive as display texts, which are matched
 * against fixed lists. A text that is not in its list ends the whole request with TEditRefused, so
 * a caller gets the full set of ports or none.
 */
#include "editing/system_ports.h"

#include "editing/edit_refused.h"

namespace quorrel {
namespace {

/// The place of `text` in `choices`.
std::uint8_t Choose(TTexts choices, const std::string& text, std::string_view what)
{
    const auto index = StrToEnum<std::uint8_t>(choices, text);
    // This has to come before the index is used, since Directions reads an array with it and
    // BlankPort casts it to TTermType.
    if (index == cNoMember)
        throw TEditRefused(fmt::format("\"{}\" is not a {}. Use one of: {}", text, what, fmt::join(choices, ", ")));
    return index;
}

/// One row is written for each direction.
std::vector<TPortDir> Directions(const std::string& portType)
{
    // The order is that of cSysPortTypes: "TXO/RXI Port" is entry 0 and gives two directions, "No
    // Direction" is entry 3 and gives pdPAS alone. A type added there without an entry here would
    // get an empty list, and so no ports.
    const std::vector<TPortDir> byPortType[cSysPortTypes.size()] = {{pdTXO, pdRXI}, {pdTXO}, {pdRXI}, {pdPAS}};
    return byPortType[Choose(cSysPortTypes, portType, "port type")];
}

TOrmPort BlankPort(const TOrmNode& system, const std::string& termType, const std::string& notes,
                   const std::string& userName)
{
    TOrmPort port{.SiteID = system.SiteID,
                  .NodeID = system.ID,
                  .PortType = ptSYS,
                  .TermType = static_cast<TTermType>(Choose(cTermType, termType, "termination")),
                  .ShelfType = stSystem,
                  .SubShelf = cNoSubShelf,
                  .RSST = system.NodeType,
                  .Notes = notes};
    port.StampNew(userName);
    return port;
}

} // namespace

std::vector<TOrmPort> CreateSystemPorts(const TOrmNode& system, const TSysAddPorts_State& request,
                                        const std::string& userName)
{
    const auto directions = Directions(request.PortType);
    TOrmPort port = BlankPort(system, request.TermType, request.Notes, userName);
    std::vector<TOrmPort> ports;
    // It holds `port` by reference and copies it as it stands at the call, so the fields must be
    // set first.
    const auto addEachDirection = [&] {
        for (const TPortDir direction : directions)
            ports.emplace_back(port).PortDir = direction;
    };

    // A custom port ignores the count: "TXO/RXI Port" gives two records with the same CustPort.
    if (!request.CustPort.empty()) {
        port.CustPort = request.CustPort;
        addEachDirection();
        return ports;
    }

    CheckPortCount(request.NumPorts, "ports");
    port.Rack = request.Rack;
    port.SB = request.Shelf;
    port.SubShelf = request.SubShelf;
    port.CDFVR = request.Card;
    // FirstPort 5 and NumPorts 2 in both directions give 5 TXO, 5 RXI, 6 TXO, 6 RXI.
    for (std::int64_t offset = 0; offset < request.NumPorts; ++offset) {
        port.PortNo = port.PortPos = request.FirstPort + offset;
        addEachDirection();
    }
    return ports;
}

std::vector<TOrmPort> CreateSplitterPorts(const TOrmNode& system, const TSplitterSide& inputs,
                                          const TSplitterSide& outputs, const std::string& notes,
                                          const std::string& userName)
{
    std::vector<TOrmPort> ports;
    const auto addSide = [&](const TSplitterSide& side, const std::vector<std::string_view>& legs) {
        CheckPortCount(side.NumPorts, "ports");
        TOrmPort port = BlankPort(system, side.TermType, notes, userName);
        // NumPorts counts the legs, not the numbers: 8 outputs from FirstPort 1 take the numbers 1
        // to 4, each with "OUT 1" and "OUT 2".
        for (std::int64_t offset = 0; offset < side.NumPorts / std::ssize(legs); ++offset) {
            port.PortNo = side.FirstPort + offset;
            for (const std::string_view leg : legs)
                ports.emplace_back(port).CustPort = fmt::format("{}S{}P{} {}", side.Rack, side.Shelf, port.PortNo, leg);
        }
    };
    addSide(inputs, {"IN"});
    addSide(outputs, {"OUT 1", "OUT 2"});
    return ports;
}

} // namespace quorrel
