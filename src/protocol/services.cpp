/*
 * Copies between the services' plain records and the database rows, with one template per record
 * serving both directions. LoadFromObj and ToObj only choose which side is the source.
 */
#include "protocol/services.h"

namespace quorrel {
namespace {

// Both types must use the same member names. A field added to both is lost in either direction
// until it is copied here or in the record's own template.
void CopyAudited(const auto& from, auto& to)
{
    to.ID = from.ID;
    to.Notes = from.Notes;
    to.CreatedOn = from.CreatedOn;
    to.CreatedBy = from.CreatedBy;
    to.EditedOn = from.EditedOn;
    to.EditedBy = from.EditedBy;
}

void CopySite(const auto& from, auto& to)
{
    CopyAudited(from, to);
    to.SiteSTAC = from.SiteSTAC;
    to.SiteName = from.SiteName;
}

void CopyNode(const auto& from, auto& to)
{
    CopyAudited(from, to);
    to.SiteID = from.SiteID;
    to.NodeType = from.NodeType;
    to.NodeNo = from.NodeNo;
    to.NumPorts = from.NumPorts;
    to.Route = from.Route;
    to.StacA = from.StacA;
    to.StacB = from.StacB;
    to.NodeName = from.NodeName;
    to.Node = from.Node;
}

void CopyTraffic(const auto& from, auto& to)
{
    CopyAudited(from, to);
    to.SiteID = from.SiteID;
    to.TrafficName = from.TrafficName;
    to.CircuitName = from.CircuitName;
}

} // namespace

void TSite::LoadFromObj(const TOrmSite& row)
{
    CopySite(row, *this);
}

void TSite::ToObj(TOrmSite& row) const
{
    // The ID and the audit fields are overwritten too, so whatever the row held in them before is
    // gone.
    CopySite(*this, row);
}

void TNode::LoadFromObj(const TOrmNode& row)
{
    CopyNode(row, *this);
}

void TNode::ToObj(TOrmNode& row) const
{
    CopyNode(*this, row);
}

void TTraffic::LoadFromObj(const TOrmTraffic& row)
{
    CopyTraffic(row, *this);
}

void TTraffic::ToObj(TOrmTraffic& row) const
{
    CopyTraffic(*this, row);
}

} // namespace quorrel
