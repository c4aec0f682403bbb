// What the windows of one logged-in user share. It is handed down to each of them, and outlives them all.
#pragma once

#include "client/config.h"
#include "client/site_data.h"
#include "editing/system_ports.h"
#include "ui/widgets/prompts.h"

namespace quorrel {

struct TSession {
    /// Reads the user's row; no site is selected yet.
    TSession(IPrompts& prompts, TConfig& config, IConnection& client)
        : Prompts(prompts), MainConfig(config), Client(client), SiteData(client.UserID(), 0, client)
    {}

    IPrompts& Prompts;
    TConfig& MainConfig;
    IConnection& Client;
    TSiteData SiteData;
    TSysAddPorts_State SysAddPorts_State;
    /// Set by the main window. Loads the site again, after which no row of the old one may be used.
    std::function<void()> RefreshAll;

    IRecordStore& Orm() const { return Client.Orm(); }
    const TLinkedSite& Site() const { return SiteData.Site(); }
    const std::string& UserName() const { return SiteData.UserRec().UName; }

    /// The node's ports as the server has them now, without links.
    std::vector<TOrmPort> ReadPortsOf(TID nodeID) const { return Orm().RetrieveList<TOrmPort>("NodeID = ?", {nodeID}); }

    /// Writes a row that belongs to no site.
    TOutcome Apply(const TChange& change) const
    {
        const TBusyCursor busy;
        return Orm().Apply(change);
    }

    /// Writes to the loaded site, provided that it has not been deleted.
    TOutcome Send(TBatch batch) const
    {
        const TBusyCursor busy;
        batch.ExpectExists<TOrmSite>(SiteData.SiteID());
        return Orm().BatchSend(batch);
    }
};

} // namespace quorrel
