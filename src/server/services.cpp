/*
 * Implements the site, node and traffic services on top of a record store. The templates move data
 * between the wire's records and the table rows and give back HTTP statuses; the service methods
 * choose the table, the columns and the filter, and some reduce the status to a bool. Deletes that
 * reach into several tables gather all their changes in one batch before anything is sent.
 */
#include "server/services.h"

#include "protocol/http.h"

#include <fmt/format.h>

namespace quorrel {
namespace {

/// A record whose ID is above 0 asks for that ID.
template <Record TRow>
int AddRecord(IRecordStore& orm, auto& record)
{
    TRow row;
    record.ToObj(row);
    TChange change = TChange::Add(TRow::Table(), row);
    change.ID = record.ID;
    const TOutcome outcome = orm.Apply(change);
    // The caller's record learns its ID only when the row was really added.
    if (outcome)
        record.ID = outcome.ID;
    return outcome.Status;
}

// When there is no such row, the record is left untouched.
template <Record TRow>
int GetRecord(IRecordStore& orm, TID id, auto& record)
{
    const auto row = orm.Retrieve<TRow>(id);
    if (!row)
        return hsNotFound;
    record.LoadFromObj(*row);
    return hsOK;
}

// Only the listed columns are written, so fields outside the list are ignored even if the client
// sent them.
template <Record TRow>
int UpdateRecord(IRecordStore& orm, const auto& record, std::string_view columns)
{
    TRow row;
    record.ToObj(row);
    return orm.Update(row, columns).Status;
}

// Adds to what the list already holds. No rows gives hsNoContent, which the methods that return a
// bool report as false.
int AppendRecords(const auto& rows, auto& records)
{
    for (const auto& row : rows)
        records.emplace_back().LoadFromObj(row);
    return rows.empty() ? hsNoContent : hsOK;
}

// Reads only the first column of each row.
TTextArray TextColumn(IRecordStore& orm, std::string_view sql)
{
    TTextArray texts;
    for (const TResultRow& row : orm.ExecuteList(sql))
        texts.push_back(row.Text(0));
    return texts;
}

// Only looks up the rows; they go when the batch is sent. Names of tables and columns cannot be
// bound as parameters, so they are formatted in. They must come from the code and never from a
// request.
template <Record TRow>
void QueueDeletes(IRecordStore& orm, std::string_view column, TID id, TBatch& batch)
{
    for (const auto& row :
         orm.ExecuteList(fmt::format("SELECT ID FROM {} WHERE {} = {}", TRow::Table().Name, column, id)))
        batch.Delete<TRow>(row.Integer(0));
}

// With nodes at sites 1 and 3 only, hasNodes drops site 2 and keeps the order of the others. False
// means all sites, not those without nodes.
std::vector<TOrmSite> SitesByStac(IRecordStore& orm, bool hasNodes)
{
    auto sites = orm.RetrieveList<TOrmSite>("ORDER BY SiteSTAC");
    if (hasNodes) {
        std::set<TID> occupied;
        for (const TResultRow& row : orm.ExecuteList("SELECT DISTINCT SiteID FROM Node"))
            occupied.insert(row.Integer(0));
        std::erase_if(sites, [&occupied](const TOrmSite& site) { return !occupied.contains(site.ID); });
    }
    return sites;
}

// An input of 7 gives hsOK and 0 gives hsNoContent, both with an empty body.
TCustomAnswer TestAnswer(TID input)
{
    return {input != 0 ? hsOK : hsNoContent, "Content-Type: application/json", ""};
}

} // namespace

bool TSiteService::Add(TSite& site)
{
    return AddRecord<TOrmSite>(FOrm, site) == hsCreated;
}

bool TSiteService::Get(TID siteId, TSite& site)
{
    return GetRecord<TOrmSite>(FOrm, siteId, site) == hsOK;
}

// False means that no site matched, and is not an error.
bool TSiteService::List(bool hasNodes, TSiteArray& sites)
{
    return AppendRecords(SitesByStac(FOrm, hasNodes), sites) == hsOK;
}

// True even when there are no sites, unlike List.
bool TSiteService::ListStacs(TTextArray& data)
{
    data = TextColumn(FOrm, "SELECT SiteSTAC FROM Site");
    return true;
}

bool TSiteService::ListSelect(bool hasNodes, TSiteSelectArray& sites)
{
    sites.clear();
    for (const TOrmSite& site : SitesByStac(FOrm, hasNodes))
        sites.push_back({site.ID, site.SiteSTAC, site.SiteName});
    return !sites.empty();
}

bool TSiteService::ListObj(bool /*hasNodes*/, TOrmSiteObjArray& sites)
{
    sites = FOrm.RetrieveList<TOrmSite>();
    return true;
}

// A new column that clients may edit has to be added to this list, or its changes are silently
// dropped.
bool TSiteService::Update(const TSite& site)
{
    return UpdateRecord<TOrmSite>(FOrm, site, "SiteSTAC,SiteName,Notes,EditedBy") == hsOK;
}

bool TSiteService::Delete(TID siteId)
{
    TBatch batch;
    // Rows that refer to the site are queued first and the site itself last.
    QueueDeletes<TOrmPort>(FOrm, "SiteID", siteId, batch);
    QueueDeletes<TOrmNode>(FOrm, "SiteID", siteId, batch);
    batch.Delete<TOrmSite>(siteId);
    return FOrm.BatchSend(batch).Status == hsOK;
}

int TNodeService::Add(TNode& node)
{
    return AddRecord<TOrmNode>(FOrm, node);
}

int TNodeService::Get(TID nodeId, TNode& node)
{
    return GetRecord<TOrmNode>(FOrm, nodeId, node);
}

int TNodeService::List(TFetchNodes fetchNodes, TID siteID, TNodeArray& nodes)
{
    // Has to come first: fnAll is a request for every kind and not a value to compare with the
    // Node column.
    if (fetchNodes == fnAll)
        return AppendRecords(FOrm.RetrieveList<TOrmNode>("SiteID = ?", {siteID}), nodes);
    // The enum's number came from the client and may lie beyond the last kind.
    if (fetchNodes > fnSYS)
        return hsBadRequest;
    return AppendRecords(FOrm.RetrieveList<TOrmNode>("SiteID = ? AND Node = ?", {siteID, TID{fetchNodes}}), nodes);
}

bool TNodeService::ListNodeTypes(TTextArray& data)
{
    data = TextColumn(FOrm, "SELECT DISTINCT NodeType FROM Node ORDER BY NodeType");
    return true;
}

// SiteID is not in the list, so an update cannot move a node to another site.
int TNodeService::Update(const TNode& node)
{
    return UpdateRecord<TOrmNode>(FOrm, node, "NodeType,NodeNo,NumPorts,Route,StacA,StacB,NodeName,Notes,EditedBy");
}

bool TNodeService::Delete(TID nodeId)
{
    // A partner that does not name the port back may be soundly patched to a third one, and is left alone.
    constexpr auto cPartners = "SELECT Partner.ID FROM Port JOIN Port Partner ON Partner.ID = Port.PatchedToID "
                               "WHERE Port.NodeID = {} AND Partner.PatchedToID = Port.ID";
    TBatch batch;
    // One blank row serves all partners. Only its ID changes, and the two columns named below are
    // written with their defaults. If port 5 of this node and port 9 name each other, port 9 is
    // cleared; if port 9 names port 12, it stays.
    TOrmPort unpatched;
    for (const TResultRow& partner : FOrm.ExecuteList(fmt::format(cPartners, nodeId))) {
        unpatched.ID = partner.Integer(0);
        batch.Update(unpatched, "PatchedToID,TrafficID");
    }
    // The updates are queued before the deletes, because a partner may be a port of this same node
    // and must still exist when it is updated.
    QueueDeletes<TOrmPort>(FOrm, "NodeID", nodeId, batch);
    batch.Delete<TOrmNode>(nodeId);
    return FOrm.BatchSend(batch).Status == hsOK;
}

TCustomAnswer TNodeService::Test(TID input)
{
    return TestAnswer(input);
}

int TTrafficService::Add(TTraffic& traffic)
{
    return AddRecord<TOrmTraffic>(FOrm, traffic);
}

int TTrafficService::Get(TID trafficId, TTraffic& traffic)
{
    return GetRecord<TOrmTraffic>(FOrm, trafficId, traffic);
}

int TTrafficService::List(TID siteID, TTrafficArray& traffic)
{
    // Site 0 asks for the traffic of all sites.
    return AppendRecords(siteID == 0 ? FOrm.RetrieveList<TOrmTraffic>()
                                     : FOrm.RetrieveList<TOrmTraffic>("SiteID = ?", {siteID}),
                         traffic);
}

int TTrafficService::Update(const TTraffic& traffic)
{
    return UpdateRecord<TOrmTraffic>(FOrm, traffic, "TrafficName,CircuitName,Notes,EditedBy");
}

int TTrafficService::Delete(TID trafficId)
{
    // ID 0 is answered without asking the store.
    return trafficId == 0 ? hsNotFound : FOrm.Delete<TOrmTraffic>(trafficId).Status;
}

TCustomAnswer TTrafficService::Test(TID input)
{
    return TestAnswer(input);
}

} // namespace quorrel
