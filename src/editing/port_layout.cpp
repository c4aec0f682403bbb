/*
 * Places fibres one after another from a starting position, and holds the rules on which shelf
 * types suit a side of a cable. CreatePorts stamps the current place on a port and then lets
 * Advance move on. Advance uses the preset and the warning to decide whether the position may wrap
 * at all.
 */
#include "editing/port_layout.h"

#include "editing/edit_refused.h"

namespace quorrel {
namespace {

constexpr int cRowsPerOdfBlock = 12;

void Advance(TCreateRec& at, TPortType side)
{
    // On a shelf type without a preset, or one that draws a warning for this side, the position
    // just keeps counting. With 24 positions and an interval of 2, a 3M shelf goes from drawer 1,
    // position 24 to drawer 3, position 1.
    if (++at.PortPos > at.PortsPerCDFVR && FindShelfPreset(at.ShelfType) && !ShelfTypeWarning(at.ShelfType, side)) {
        at.PortPos = 1;
        if (at.ShelfType == st3M || at.ShelfType == stODF)
            at.CDFVR += at.Interval * at.Direction;
        else
            ++at.SB;
    }
    // Comes after the row step: leaving row 12 by one gives 13, which becomes row 1 of the next
    // block.
    if (at.ShelfType == stODF && at.CDFVR > cRowsPerOdfBlock) {
        at.PortPos = 1;
        at.CDFVR = 1;
        ++at.SB;
    }
}

} // namespace

std::vector<TOrmPort> CreatePorts(const TOrmNode& cable, TPortType side, TCreateRec layout)
{
    CheckPortCount(cable.NumPorts, "fibres");
    std::vector<TOrmPort> ports;
    for (std::int64_t fibre = 1; fibre <= cable.NumPorts; ++fibre) {
        ports.push_back({.SiteID = cable.SiteID,
                         .NodeID = cable.ID,
                         .PortType = side,
                         .PortNo = fibre,
                         .TermType = layout.TermType,
                         .Rack = layout.Rack,
                         .SB = layout.SB,
                         .ShelfType = layout.ShelfType,
                         .SubShelf = cNoSubShelf,
                         .CDFVR = layout.CDFVR,
                         .PortPos = layout.PortPos});
        ports.back().StampNew(cable.CreatedBy);
        // Runs after the port is stored, so fibre 1 gets the starting place itself. `layout` is a
        // copy, and the caller's stays unchanged.
        Advance(layout, side);
    }
    return ports;
}

std::optional<std::string> ShelfTypeWarning(TShelfType shelfType, TPortType side)
{
    if (shelfType == stSystem)
        return "Cannot have a system here";
    // The equipment side of an IFC takes any type but a system; the tests below concern the other
    // sides.
    if (side == ptIFC_EQU)
        return std::nullopt;
    if (shelfType == stBreakout)
        return "Cannot have a Breakout here";
    if (shelfType == stOFTP_3F || shelfType == stOFTP_4F)
        return "Cannot have an " + EnumToStr(cShelfType, shelfType) + " here";
    return std::nullopt;
}

// The presets are static, so the pointer stays valid. Types may share one, so it does not identify
// the shelf type.
const TShelfPreset* FindShelfPreset(TShelfType shelfType)
{
    // clang-format off
    static constexpr TShelfPreset
        drawers    {"  Drawer Info  ", "Drawers Count",    "Shelf", "Drawer",    "Pos/Drawer", 2,  24, 2},
        shelves    {"  Shelf Info  ",  "Shelves Count",    "Shelf", nullptr,     "Pos/Shelf",  1,  48, 0},
        blocks     {"  Block Info  ",  "Blocks Count",     "Block", "Vertical",  "Pos/Block",  1, 144, 1},
        rows       {"  ODF Info  ",    "Blocks Count",     "Block", "Row",       "Pos/Row",    1,  12, 1},
        breakouts  {"  Shelf Info  ",  "Shelves Count",    "Shelf", nullptr,     "Pos/Shelf",  1,  24, 0},
        facePlates {"  Shelf Info  ",  "Faceplates Count", "Shelf", "Faceplate", "Pos/Face",   1,  12, 1};
    // clang-format on
    switch (shelfType) {
    case st3M:
        return &drawers;
    case stFACT:
    case stFOMS:
    case stMFPS:
        return &shelves;
    case stBlock:
        return &blocks;
    case stODF:
        return &rows;
    case stBreakout:
        return &breakouts;
    case stOFTP_3F:
    case stOFTP_4F:
        return &facePlates;
    default:
        return nullptr;
    }
}

} // namespace quorrel
