// What the three services do. The caller wraps each call in one transaction, and has checked the user's rights.
#pragma once

#include "protocol/record_store.h"
#include "protocol/services.h"

namespace quorrel {

// Its methods report a plain bool, so a caller cannot tell a missing site from a change that the
// store refused.
class TSiteService final : public ISiteService {
public:
    // The store is only referred to and must outlive the service.
    explicit TSiteService(IRecordStore& orm) : FOrm(orm) {}

    // On success the site carries the ID of its new row.
    bool Add(TSite& site) override;
    bool Get(TID siteId, TSite& site) override;
    bool List(bool hasNodes, TSiteArray& sites) override;
    bool ListStacs(TTextArray& data) override;
    bool ListSelect(bool hasNodes, TSiteSelectArray& sites) override;
    // Gives whole table rows, whatever hasNodes says.
    bool ListObj(bool hasNodes, TOrmSiteObjArray& sites) override;
    bool Update(const TSite& site) override;
    bool Delete(TID siteId) override;

private:
    IRecordStore& FOrm;
};

// Add, Get, List and Update return HTTP statuses, while ListNodeTypes and Delete return a bool.
class TNodeService final : public INodeService {
public:
    explicit TNodeService(IRecordStore& orm) : FOrm(orm) {}

    int Add(TNode& node) override;
    int Get(TID nodeId, TNode& node) override;
    int List(TFetchNodes fetchNodes, TID siteID, TNodeArray& nodes) override;
    bool ListNodeTypes(TTextArray& data) override;
    int Update(const TNode& node) override;
    // Also clears the patches of ports elsewhere that were joined to this node's ports.
    bool Delete(TID nodeId) override;
    TCustomAnswer Test(TID input) override;

private:
    IRecordStore& FOrm;
};

class TTrafficService final : public ITrafficService {
public:
    explicit TTrafficService(IRecordStore& orm) : FOrm(orm) {}

    int Add(TTraffic& traffic) override;
    int Get(TID trafficId, TTraffic& traffic) override;
    // A site without traffic gives hsNoContent and leaves the list as it was.
    int List(TID siteID, TTrafficArray& traffic) override;
    int Update(const TTraffic& traffic) override;
    int Delete(TID trafficId) override;
    TCustomAnswer Test(TID input) override;

private:
    IRecordStore& FOrm;
};

} // namespace quorrel
