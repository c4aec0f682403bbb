// The new ports of a system: a numbered run, one custom port, or the ports of a splitter.
// Each function throws TEditRefused for a request that it cannot meet.
#pragma once

#include "model/records.h"

namespace quorrel {

inline constexpr auto cSysPortTypes =
    std::to_array<std::string_view>({"TXO/RXI Port", "Single Fibre TXO", "Single Fibre RXI", "No Direction"});

/// The entries of the system ports dialog, which it keeps from one opening to the next.
struct TSysAddPorts_State {
    std::string Rack;
    int Shelf = 1;
    int SubShelf = cNoSubShelf;
    int Card = 1;
    int FirstPort = 1;
    int NumPorts = 1;
    std::string CustPort; ///< When not empty, it stands for all of the above.
    std::string PortType{cSysPortTypes[0]};
    std::string TermType{cTermType[omLCPC]};
    std::string Notes;
};

std::vector<TOrmPort> CreateSystemPorts(const TOrmNode& system, const TSysAddPorts_State& request,
                                        const std::string& userName);

/// The inputs or the outputs of a splitter.
struct TSplitterSide {
    std::string Rack;
    int Shelf = 0;
    int FirstPort = 1;
    int NumPorts = 0;
    std::string TermType;
};

/// The inputs, and then the outputs in pairs that share a number.
std::vector<TOrmPort> CreateSplitterPorts(const TOrmNode& system, const TSplitterSide& inputs,
                                          const TSplitterSide& outputs, const std::string& notes,
                                          const std::string& userName);

} // namespace quorrel
