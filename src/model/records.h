// The six record classes, one for each table of the record server. All text is UTF-8.
#pragma once

#include "model/enums.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorrel {

class TLinkedSite;
struct TTable;

/// A row ID, assigned by the server. In a reference, 0 means none.
using TID = std::int64_t;
/// Seconds since 1970 UTC; 0 means unset.
using TTimeLog = std::int64_t;

/// What every record has. The server stamps the two times; the client names the two users.
struct TOrm {
    TID ID = 0;
    TTimeLog CreatedOn = 0;
    std::string CreatedBy;
    TTimeLog EditedOn = 0;
    std::string EditedBy;

    /// Names the user as creator and last editor of a new row.
    void StampNew(const std::string& userName) { CreatedBy = EditedBy = userName; }
};

struct TOrmUsers : TOrm {
    std::string UName;
    std::string UFullName;
    std::string UPass; ///< Never leaves the server: always empty in a client.
    std::string URole;
    std::int64_t LatestRevision = 0;
    std::int64_t LoginCount = 0;
    std::string Notes;

    static const TTable& Table();
    /// The upper-cased text that a list's filter searches.
    std::string FullString() const;
};

inline constexpr std::string_view cRoleAdmin = "Admin";
inline constexpr std::string_view cRoleUser = "User";
inline constexpr std::string_view cRoleReader = "Reader";

struct TOrmSite : TOrm {
    std::string SiteSTAC;
    std::string SiteName;
    std::string Notes;

    static const TTable& Table();
    std::string FullString() const;
};

/// A circuit.
struct TOrmTraffic : TOrm {
    TID SiteID = 0;
    std::string TrafficName;
    std::string CircuitName;
    std::string Notes;

    std::int64_t PatchCount = 0; ///< Not stored: how many ports of the site carry it.

    static const TTable& Table();
    std::string FullString() const;
};

/// An OSP cable, an IFC cable or a system.
struct TOrmNode : TOrm {
    TID SiteID = 0;
    TEnumNode Node = enOSP;
    std::string NodeType;
    std::int64_t NodeNo = 0;
    std::int64_t NumPorts = 0;
    TNodeRoute Route = nrA;
    std::string StacA;
    std::string StacB;
    std::string NodeName;
    std::string Notes;

    static const TTable& Table();

    // Editors go through these: a changed value recomposes a cable's NodeName.
    // Loading assigns the fields, so that a stored name stays as it is.
    void SetNodeType(const std::string& value);
    void SetNodeNo(std::int64_t value);
    void SetNumPorts(std::int64_t value);
    void SetStacA(const std::string& value);
    void SetStacB(const std::string& value);

    const std::string& GetNodeName() const { return NodeName; }
    std::string GetRouteStr() const { return EnumToStr(cNodeRoute, Route); }
    void SetRouteStr(std::string_view text) { Route = StrToEnum<TNodeRoute>(cNodeRoute, text); }
    std::string GetNodeStr() const { return EnumToStr(cEnumNode, Node); }
    void SetNodeStr(std::string_view text) { Node = StrToEnum<TEnumNode>(cEnumNode, text); }
};

inline constexpr std::int64_t cNoSubShelf = -1;

/// One fibre position of a node. A patch is two ports whose PatchedToID name each other.
struct TOrmPort : TOrm {
    TID SiteID = 0;
    TID NodeID = 0;
    TPortType PortType = ptOSP;
    std::int64_t PortNo = 0; ///< The two sides of an IFC fibre share it.
    TTermType TermType = omLCPC;
    std::string Rack;
    std::int64_t SB = 0; ///< Shelf or block.
    TShelfType ShelfType = st3M;
    std::int64_t SubShelf = 0; ///< cNoSubShelf when the port has none.
    std::int64_t CDFVR = 0;    ///< Card, drawer, face plate, vertical or row, by shelf type.
    std::int64_t PortPos = 0;
    TPortDir PortDir = pdPAS;
    std::string RSST;    ///< The STAC at the fibre's far end; on a system port, the system's type.
    double Distance = 0; ///< Kilometres to RSST.
    std::string CustPort;
    TID PatchedToID = 0;
    TID TrafficID = 0;
    std::string Notes;

    // Not stored: links into the TLinkedSite that holds this port. Null when the row named is not in the site.
    const TOrmNode* Node = nullptr;
    const TOrmPort* ToPort = nullptr;
    const TOrmTraffic* Traffic = nullptr;
    const TOrmPort* EquPort = nullptr; ///< The equipment-side twin of an IFC OSP-side port.

    static const TTable& Table();

    bool IsPatched() const { return PatchedToID > 0; }
    /// The patch partner, when it names this port back.
    const TOrmPort* SoundPartner() const { return ToPort && ToPort->PatchedToID == ID ? ToPort : nullptr; }

    std::string GetTermType() const { return EnumToStr(cTermType, TermType); }
    void SetTermType(std::string_view text) { TermType = StrToTermType(text); }
    std::string GetPortDirStr() const { return EnumToStr(cPortDir, PortDir); }
    void SetPortDirStr(std::string_view text) { PortDir = StrToEnum<TPortDir>(cPortDir, text); }
    std::string GetShelfTypeStr() const { return EnumToStr(cShelfType, ShelfType); }
    void SetShelfTypeStr(std::string_view text) { ShelfType = StrToShelfType(text); }

    /// What this port's shelf type calls SB and CDFVR.
    std::string CaptionSB() const;
    std::string CaptionCDFVR() const;
    std::string PortTypeAsStr() const;

    /// Where the port is: "1A01S1D2P7".
    std::string GetPortLabelStr() const;
    /// Whose port it is: "AAAA-BBBB OFSO 01/48 - F7".
    std::string GetPatchLabelStr() const;
    /// Both: "position (patch label)".
    std::string GetPortPatchLabelStr() const;
    /// A system port's position without its direction.
    std::string SystemLabel() const;
    /// The system that this port's traffic ends on.
    std::string GetSystemNameStr(const TLinkedSite& site) const;
    std::string GetTrafficStr() const;
    std::string GetTrafficIDStr() const;

    // The same of the patch partner; empty without one.
    std::string GetToPortIDStr() const;
    std::string GetToPortLabelStr() const;
    std::string GetToPatchLabelStr() const;
    std::string GetToPortPatchLabelStr() const;
    std::string GetToPortTrafficIDStr() const;
};

/// Held by the server; no window reads or writes it.
struct TOrmSlacks : TOrm {
    TID SiteID = 0;
    std::string Rack;
    std::int64_t Shelf = 0;
    std::string Notes;

    static const TTable& Table();
};

// Selections, in list order. They borrow from the loaded site and are valid until it is reloaded.
using TPortArray = std::vector<const TOrmPort*>;
using TOrmNodeArray = std::vector<const TOrmNode*>;

} // namespace quorrel
