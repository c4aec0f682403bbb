/*
 * Loads the current user and site from the server and holds them for the client. LoadSite fetches
 * a site's ports, nodes and traffic one after the other, adds the use counts, and hands everything
 * to TLinkedSite in one go. TSiteData puts a new user or site in place only after its reads have
 * succeeded, so a failure leaves the old one standing. The lists of codes and types are not cached
 * but asked for at each call.
 */
#include "client/site_data.h"

#include <fmt/format.h>

#include <utility>

namespace quorrel {
namespace {

void CountTrafficUse(IRecordStore& store, TID siteID, std::vector<TOrmTraffic>& traffic)
{
    const TResultTable rows = store.ExecuteList(fmt::format(
        "SELECT TrafficID, COUNT(*) AS PatchCount FROM Port WHERE SiteID={} AND TrafficID>0 GROUP BY TrafficID",
        siteID));
    std::unordered_map<TID, std::int64_t> counts(rows.size());
    for (const TResultRow& row : rows)
        counts.emplace(row.Integer(0), row.Integer(1));
    // The query gives no row for a circuit that no port names, and operator[] then supplies 0. If
    // three ports name traffic 4, 4 and 9, circuit 4 gets 2, circuit 9 gets 1 and circuit 5 gets
    // 0.
    for (TOrmTraffic& circuit : traffic)
        circuit.PatchCount = counts[circuit.ID];
}

// A row that is not there and a refused read both end as a TRefusal with the caller's text. The
// refusal keeps the server's status but loses its wording.
template <Record T>
T ReadRow(IRecordStore& store, TID id, const char* failure)
{
    try {
        if (auto row = store.Retrieve<T>(id))
            return *std::move(row);
    } catch (const TRefusal& refusal) {
        throw TRefusal(refusal.Status(), failure);
    }
    throw TRefusal(hsNotFound, failure);
}

} // namespace

TLinkedSite LoadSite(IRecordStore& store, TOrmSite siteRec)
{
    // The ports come first: whatever a colleague adds meanwhile, the nodes and the traffic that they name are found.
    auto ports = store.RetrieveList<TOrmPort>("SiteID = ? ORDER BY NodeID, SubShelf, PortNo", {siteRec.ID});
    auto nodes = store.RetrieveList<TOrmNode>("SiteID = ?", {siteRec.ID});
    auto traffic = store.RetrieveList<TOrmTraffic>("SiteID = ?", {siteRec.ID});
    CountTrafficUse(store, siteRec.ID, traffic);
    return {std::move(siteRec), std::move(traffic), std::move(nodes), std::move(ports)};
}

TSiteData::TSiteData(TID userID, TID siteID, IConnection& client) : FClient(client)
{
    SetUserID(userID);
    LoadData(siteID);
}

TLinkedSite TSiteData::LoadData(TID siteID)
{
    // The selected site stays as it is, so an empty return value does not mean that none was
    // selected before.
    if (siteID < 1)
        return {};
    auto siteRec = ReadRow<TOrmSite>(FClient.Orm(), siteID, "SiteData - Error retrieving site record");
    // LoadSite has finished before the exchange touches FSite, so an exception from it changes
    // nothing.
    return std::exchange(FSite, LoadSite(FClient.Orm(), std::move(siteRec)));
}

void TSiteData::SetUserID(TID userID)
{
    // Naming the current user again sends no request, and so does not refresh the record either.
    if (userID > 0 && userID != UserID())
        FUserRec = ReadRow<TOrmUsers>(FClient.Orm(), userID, "SiteData - Error retrieving user record");
}

TTextArray TSiteData::GetStacs() const
{
    TTextArray stacs;
    // When the service returns false, whatever it may have put into the array is dropped.
    return FClient.SiteService().ListStacs(stacs) ? stacs : TTextArray();
}

TTextArray TSiteData::GetSyss() const
{
    TTextArray types;
    return FClient.NodeService().ListNodeTypes(types) ? types : TTextArray();
}

std::string TSiteData::ShowStats() const
{
    return fmt::format("{}: {} - {}\r\n{} - {}\r\nTraffic = {}\r\nNodes = {}\r\nPorts = {}", SiteID(),
                       FSite.SiteRec().SiteSTAC, FSite.SiteRec().SiteName, UserID(), FUserRec.UName,
                       FSite.ListTraffic().size(), FSite.ListNodes().size(), FSite.ListPorts().size());
}

std::string TSiteData::ShowNodeIDs() const
{
    std::string text = "ID        IDValue   SiteID\r\n";
    // {0} is used twice, so the ID fills both of the first two columns: node 12 of site 3 gives
    // 12, 12 and 3.
    for (const TOrmNode& node : FSite.ListNodes())
        text += fmt::format("{0}         {0}         {1}\r\n", node.ID, node.SiteID);
    return text;
}

} // namespace quorrel
