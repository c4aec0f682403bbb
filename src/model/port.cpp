// How a port names itself in lists, sheets and labels.
#include "model/linked_site.h"
#include "model/records.h"
#include "model/text.h"

#include <fmt/compile.h>

namespace quorrel {
namespace {

// A pdPAS port shows its position alone; others put the direction in front, as in "TXO
// 12A03B1R2P3". Trim removes the space that is left over when one of the two is empty.
std::string WithDirection(const TOrmPort& port, const std::string& position)
{
    return Trim(port.PortDir == pdPAS ? position : port.GetPortDirStr() + ' ' + position);
}

// The position of a port that is not a system port, in the notation of its shelf type. Rack 12A03,
// SB 2, CDFVR 4 and PortPos 7 give "12A03S2D4P7" on a 3M shelf and "12A03S2P7" on a FACT shelf,
// which leaves CDFVR out.
std::string CablePosition(const TOrmPort& p)
{
    switch (p.ShelfType) {
    case st3M:
        return fmt::format(FMT_COMPILE("{}S{}D{}P{}"), p.Rack, p.SB, p.CDFVR, p.PortPos);
    case stBreakout:
        // Only ptOSP is turned away. Both IFC port types go on to the format shared with the FACT
        // shelves.
        if (p.PortType == ptOSP)
            return "ERROR";
        [[fallthrough]];
    case stFACT:
    case stFOMS:
    case stMFPS:
        return fmt::format(FMT_COMPILE("{}S{}P{}"), p.Rack, p.SB, p.PortPos);
    case stBlock:
        // The block number follows V and the vertical follows B. Labels on the frames rely on it.
        return fmt::format(FMT_COMPILE("{}V{}B{}P{}"), p.Rack, p.SB, p.CDFVR, p.PortPos);
    case stODF:
        return WithDirection(p, fmt::format(FMT_COMPILE("{}B{}R{}P{}"), p.Rack, p.SB, p.CDFVR, p.PortPos));
    case stOFTP_3F:
    case stOFTP_4F:
        return fmt::format(FMT_COMPILE("{}S{}F{}P{}"), p.Rack, p.SB, p.CDFVR, p.PortPos);
    // System and slack shelves and a value outside the enumeration, such as cNoMember, have no
    // cable position.
    default:
        return {};
    }
}

} // namespace

std::string TOrmPort::CaptionSB() const
{
    // A system port says "Shelf" whatever its ShelfType holds.
    return PortType != ptSYS && (ShelfType == stBlock || ShelfType == stODF) ? "Block" : "Shelf";
}

std::string TOrmPort::CaptionCDFVR() const
{
    switch (ShelfType) {
    case st3M:
        return "Drawer";
    case stFACT:
    case stFOMS:
    case stMFPS:
    case stBreakout:
        // CablePosition leaves CDFVR out for these four shelf types.
        return "NA";
    case stBlock:
        return "Vertical";
    case stODF:
        return "Row";
    case stOFTP_3F:
    case stOFTP_4F:
        return "Faceplate";
    case stSystem:
        return "Card";
    default:
        return {};
    }
}

std::string TOrmPort::PortTypeAsStr() const
{
    // Both sides of an IFC cable show the same text, so it cannot be turned back into the port
    // type.
    return PortType == ptIFC_OSP || PortType == ptIFC_EQU ? "IFC" : EnumToStr(cPortType, PortType);
}

std::string TOrmPort::GetPortLabelStr() const
{
    return PortType == ptSYS ? WithDirection(*this, SystemLabel()) : CablePosition(*this);
}

std::string TOrmPort::GetPatchLabelStr() const
{
    if (!Node)
        return {};
    // Without a positive port number there is no fibre to name, so the node's name stands alone.
    if (PortNo <= 0)
        return Node->NodeName;
    if (PortType != ptSYS)
        return fmt::format("{} - F{}", Node->NodeName, PortNo);
    if (PortDir == pdTXO || PortDir == pdRXI)
        return fmt::format("{} - {} {}", Node->NodeName, GetPortLabelStr(), GetPortDirStr());
    return fmt::format("{} - {}", Node->NodeName, GetPortLabelStr());
}

std::string TOrmPort::GetPortPatchLabelStr() const
{
    return fmt::format("{} ({})", GetPortLabelStr(), GetPatchLabelStr());
}

std::string TOrmPort::SystemLabel() const
{
    // A single space and not an empty text, so a caller's test for empty does not catch it.
    if (PortType != ptSYS)
        return " ";
    // CustPort replaces the whole computed position, rack included.
    if (!CustPort.empty())
        return CustPort;
    // A negative SubShelf means there is none, while 0 is a real one: with SB 1, CDFVR 2 and
    // PortPos 3 the label ends in "S1C2P3" for -1 and "S1P0/2/3" for 0.
    if (SubShelf < 0)
        return fmt::format(FMT_COMPILE("{}S{}C{}P{}"), Rack, SB, CDFVR, PortPos);
    return fmt::format(FMT_COMPILE("{}S{}P{}/{}/{}"), Rack, SB, SubShelf, CDFVR, PortPos);
}

std::string TOrmPort::GetSystemNameStr(const TLinkedSite& site) const
{
    // The port keeps no link to the system port of its traffic, so the site looks it up by ID.
    return site.TrafficSystem(TrafficID);
}

std::string TOrmPort::GetTrafficStr() const
{
    return Traffic ? Traffic->TrafficName : "";
}

std::string TOrmPort::GetTrafficIDStr() const
{
    // Reads the linked row, so a TrafficID whose row is not in the site gives an empty text.
    return Traffic ? std::to_string(Traffic->ID) : "";
}

std::string TOrmPort::GetToPortIDStr() const
{
    return ToPort ? std::to_string(ToPort->ID) : "";
}

// Like the methods below, this goes one step along the patch and asks the partner about itself, so
// two ports patched to each other cannot recurse.
std::string TOrmPort::GetToPortLabelStr() const
{
    return ToPort ? ToPort->GetPortLabelStr() : "";
}

std::string TOrmPort::GetToPatchLabelStr() const
{
    return ToPort ? ToPort->GetPatchLabelStr() : "";
}

std::string TOrmPort::GetToPortPatchLabelStr() const
{
    return ToPort ? ToPort->GetPortPatchLabelStr() : "";
}

std::string TOrmPort::GetToPortTrafficIDStr() const
{
    return ToPort ? ToPort->GetTrafficIDStr() : "";
}

} // namespace quorrel
