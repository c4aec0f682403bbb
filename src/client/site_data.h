// The cache that every window reads: the logged-in user and the selected site.
#pragma once

#include "client/connection.h"
#include "model/linked_site.h"

#include <utility>

namespace quorrel {

/// Reads the site's traffic, nodes and ports, and links them. Throws when any read fails.
TLinkedSite LoadSite(IRecordStore& store, TOrmSite siteRec);

/// Whatever reads from the server throws when that fails, and leaves the cache as it was.
class TSiteData {
public:
    /// Site 0 is no site.
    TSiteData(TID userID, TID siteID, IConnection& client);

    const TLinkedSite& Site() const { return FSite; }
    TID SiteID() const { return FSite.SiteID(); }

    /// Loads the given site afresh, and selects it; nothing happens for site 0.
    /// A site that has been deleted is a TRefusal with status 404.
    /// Returns the rows that it replaces, for the caller to keep until the lists have let go of them.
    TLinkedSite LoadData(TID siteID);
    /// Selects no site. It returns the same.
    TLinkedSite Unload() { return std::exchange(FSite, {}); }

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
};

} // namespace quorrel
