// The contracts of the record server's three services, and the plain records that they exchange.
//
// The methods are named as on the wire. Where one returns an int, that is an HTTP status code. Through a connection,
// a refused write gives false or the status of the refusal, and a refused read throws TRefusal.
#pragma once

#include "model/records.h"

namespace quorrel {

struct TSite {
    TID ID = 0;
    std::string SiteSTAC;
    std::string SiteName;
    std::string Notes;
    TTimeLog CreatedOn = 0;
    std::string CreatedBy;
    TTimeLog EditedOn = 0;
    std::string EditedBy;

    void LoadFromObj(const TOrmSite& row);
    void ToObj(TOrmSite& row) const;
};

struct TSiteSelect {
    TID ID = 0;
    std::string SiteSTAC;
    std::string SiteName;
};

struct TNode {
    TID ID = 0;
    TID SiteID = 0;
    std::string NodeStr;
    std::string NodeType;
    std::int64_t NodeNo = 0;
    std::int64_t NumPorts = 0;
    TNodeRoute Route = nrA;
    std::string StacA;
    std::string StacB;
    std::string NodeName;
    std::string Notes;
    TEnumNode Node = enOSP;
    TTimeLog CreatedOn = 0;
    std::string CreatedBy;
    TTimeLog EditedOn = 0;
    std::string EditedBy;

    /// Leaves NodeStr as it was.
    void LoadFromObj(const TOrmNode& row);
    /// NodeName is copied as it stands, not composed.
    void ToObj(TOrmNode& row) const;
};

struct TTraffic {
    TID ID = 0;
    TID SiteID = 0;
    std::string TrafficName;
    std::string CircuitName;
    std::string Notes;
    TTimeLog CreatedOn = 0;
    std::string CreatedBy;
    TTimeLog EditedOn = 0;
    std::string EditedBy;

    void LoadFromObj(const TOrmTraffic& row);
    void ToObj(TOrmTraffic& row) const;
};

struct TCustomAnswer {
    int Status = 0;
    std::string Header;
    std::string Content;
};

using TSiteArray = std::vector<TSite>;
using TSiteSelectArray = std::vector<TSiteSelect>;
using TOrmSiteObjArray = std::vector<TOrmSite>;
using TNodeArray = std::vector<TNode>;
using TTrafficArray = std::vector<TTraffic>;
using TTextArray = std::vector<std::string>;

class ISiteService {
public:
    virtual ~ISiteService() = default;

    virtual bool Add(TSite& site) = 0;
    virtual bool Get(TID siteId, TSite& site) = 0;
    /// By STAC; false when there is none.
    virtual bool List(bool hasNodes, TSiteArray& sites) = 0;
    virtual bool ListStacs(TTextArray& data) = 0;
    /// By STAC; false when there is none.
    virtual bool ListSelect(bool hasNodes, TSiteSelectArray& sites) = 0;
    virtual bool ListObj(bool hasNodes, TOrmSiteObjArray& sites) = 0;
    virtual bool Update(const TSite& site) = 0;
    /// Deletes the site's ports and nodes too, but not its traffic.
    virtual bool Delete(TID siteId) = 0;
};

class INodeService {
public:
    virtual ~INodeService() = default;

    virtual int Add(TNode& node) = 0;
    virtual int Get(TID nodeId, TNode& node) = 0;
    virtual int List(TFetchNodes fetchNodes, TID siteID, TNodeArray& nodes) = 0;
    virtual bool ListNodeTypes(TTextArray& data) = 0;
    virtual int Update(const TNode& node) = 0;
    /// Deletes the node's ports too, and unpatches the ports that were patched to them.
    virtual bool Delete(TID nodeId) = 0;
    virtual TCustomAnswer Test(TID input) = 0;
};

class ITrafficService {
public:
    virtual ~ITrafficService() = default;

    virtual int Add(TTraffic& traffic) = 0;
    virtual int Get(TID trafficId, TTraffic& traffic) = 0;
    /// Site 0 lists the traffic of all sites.
    virtual int List(TID siteID, TTrafficArray& traffic) = 0;
    virtual int Update(const TTraffic& traffic) = 0;
    virtual int Delete(TID trafficId) = 0;
    virtual TCustomAnswer Test(TID input) = 0;
};

} // namespace quorrel
