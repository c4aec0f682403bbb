// Asks the record server which cable takes which shelf and drawer of a site's racks.
#pragma once

#include "protocol/record_store.h"

namespace quorrel {

/// The ports that one cable has in one drawer, or on one face plate or shelf.
struct TCable {
    int SiteID = 0;
    int NodeID = 0;
    TNodeRoute Route = nrA;
    std::string NodeName;
    std::string NodeType;
    std::string StacA;
    std::string StacB;
    TPortType PortType = ptOSP;
    int PortNo = 0;
    std::string Rack;
    int SB = 0;
    int SubShelf = 0;
    TShelfType ShelfType = st3M;
    int CDFVR = 0;
    int FirstPos = 0;
    int LastPos = 0;
    int FirstPort = 0;
    int LastPort = 0;
    // Where the equipment side of these fibres is.
    std::string EQ_Rack;
    int EQ_SB = 0;
    int EQ_CDFVR = 0;
};

struct TCableList {
    /// By rack, then from the highest shelf down, then by drawer and position.
    std::vector<TCable> Cables;

    /// On a cable between the two routes, the far end of the equipment side is the side on sub-shelf 1.
    void FixA2BCables();
};

/// The racks on which cables of route A or B end, as the inside of an SQL list. Empty when there are none.
std::string ListRacks(IRecordStore& store, TID siteID);
/// Throws std::range_error for a number beyond 32 bits.
TCableList LoadCables(IRecordStore& store, TID siteID, const std::string& rackListStr);

} // namespace quorrel
