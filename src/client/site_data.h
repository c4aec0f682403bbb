// The cache that every window reads: the logged-in user and the selected site.
#pragma once

#include "client/connection.h"
#include "model/linked_site.h"

namespace quorrel {

/// Reads the site's traffic, nodes and ports, and links them. Throws when any read fails.
TLinkedSite LoadSite(IRecordStore& store, TOrmSite siteRec, std::vector<TOrmPort> spareMemory = {});

/// Whatever reads from the server throws when that fails, and leaves the cache as it was.
class TSiteData {
public:
    /// Site 0 is no site.
    TSiteData(TID userID, TID siteID, IConnection& client);

    const TLinkedSite& Site() const { return FSite; }
    TID SiteID() const { return FSite.SiteID(); }

    /// Loads the given site afresh, and selects it; nothing happens for site 0.
    /// The rows that it replaces stay alive until the next load, so a list can let go of them in its own time.
    void LoadData(TID siteID);

    const TOrmUsers& UserRec() const { return FUserRec; }
    TID UserID() const { return FUserRec.ID; }
    void SetUserID(TID userID);

    /// The STAC codes of all sites, and the types of all nodes, as the server has them now.
    TTextArray GetStacs() const;
    TTextArray GetSyss() const;

    /// Texts for diagnosis.
    std::string ShowStats() const;
    std::string ShowNodeIDs() const;

private:
    IConnection& FClient;
    TOrmUsers FUserRec;
    TLinkedSite FSite;
    TLinkedSite FReplaced; ///< The next load takes over its memory, which halves the time for a large site.
};

} // namespace quorrel
