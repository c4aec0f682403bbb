// Lays the fibres of a new cable out on the shelves, drawers, blocks or rows of a rack.
#pragma once

#include "model/records.h"

#include <optional>

namespace quorrel {

/// Where one side of a cable starts, and how it goes on.
struct TCreateRec {
    TShelfType ShelfType = st3M;
    TTermType TermType = omLCPC;
    std::string Rack;
    std::int64_t SB = 1;
    std::int64_t CDFVR = 1;
    std::int64_t PortsPerCDFVR = 24; ///< Positions before the position wraps.
    std::int64_t Interval = 1;       ///< The step in drawers or rows when it does.
    std::int64_t Direction = 1;      ///< +1 counts up, -1 down.
    std::int64_t PortPos = 1;
};

/// The ports of one side of the cable, numbered from 1. They take their site, node and creator from the cable.
/// Throws TEditRefused for too many fibres.
std::vector<TOrmPort> CreatePorts(const TOrmNode& cable, TPortType side, TCreateRec layout);

/// What to tell a user who puts this side of a cable on a shelf type that does not belong there.
std::optional<std::string> ShelfTypeWarning(TShelfType shelfType, TPortType side);

/// What a shelf type calls its parts, and the values that a new cable on it starts with.
struct TShelfPreset {
    const char* GroupCaption;
    const char* CountLabel;
    const char* SBLabel;
    const char* CDFVRLabel; ///< Null where the shelf has no such part.
    const char* PositionsLabel;
    int Interval;
    int Positions;
    int OspCDFVR; ///< The first CDFVR of an OSP cable; that of an IFC cable is 1.
};

/// Null for a shelf type that holds no cable.
const TShelfPreset* FindShelfPreset(TShelfType shelfType);

} // namespace quorrel
