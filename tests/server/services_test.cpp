// The three services, through the client's proxies and on the wire.
#include "server/server_fixture.h"

namespace quorrel::test {
namespace {

using testing::ElementsAre;

class Services : public TServerTest {
protected:
    std::unique_ptr<IConnection> Connection = Server.Connect();
    ISiteService& Sites = Connection->SiteService();
    INodeService& Nodes = Connection->NodeService();
    ITrafficService& Traffic = Connection->TrafficService();
};

std::vector<TID> IDs(const auto& records)
{
    std::vector<TID> ids;
    for (const auto& record : records)
        ids.push_back(record.ID);
    return ids;
}

TEST_F(Services, NameTheirArgumentsAndFieldsAsTheContractsDo)
{
    Server.ExecuteSql("INSERT INTO Site VALUES(1, 'ABCD', 'Main', 'n', 10, 'ann', 20, 'bob');"
                      "INSERT INTO Traffic VALUES(2, 1, 't', 'c', 'n', 10, 'ann', 20, 'bob');"
                      "INSERT INTO Node VALUES(3, 1, 1, 'Tie', 7, 48, 2, 'A', 'B', 'name', 'n', 10, 'ann', 20, 'bob')");
    const std::string audit = R"("CreatedOn":10,"CreatedBy":"ann","EditedOn":20,"EditedBy":"bob"})";
    const std::string site = R"({"ID":1,"SiteSTAC":"ABCD","SiteName":"Main","Notes":"n",)" + audit;
    const std::string traffic = R"({"ID":2,"SiteID":1,"TrafficName":"t","CircuitName":"c","Notes":"n",)" + audit;
    const std::string node = R"({"ID":3,"SiteID":1,"NodeStr":"","NodeType":"Tie","NodeNo":7,"NumPorts":48,"Route":2,)"
                             R"("StacA":"A","StacB":"B","NodeName":"name","Notes":"n","Node":1,)" +
                             audit;
    const std::string header = R"("Header":"Content-Type: application/json","Content":""})";
    const std::array<std::string, 3> calls[] = {
        {"SiteService.Get", R"({"SiteId": 1})", R"(true,"Site":)" + site},
        {"SiteService.List", R"({"HasNodes": true})", R"(true,"Sites":[)" + site + ']'},
        {"SiteService.ListObj", R"({"HasNodes": false})", R"(true,"Sites":[)" + site + ']'},
        {"SiteService.ListStacs", "{}", R"(true,"Data":["ABCD"])"},
        {"SiteService.ListSelect", R"({"HasNodes": true})",
         R"(true,"Sites":[{"ID":1,"SiteSTAC":"ABCD","SiteName":"Main"}])"},
        {"NodeService.Get", R"({"NodeId": 3})", R"(200,"Node":)" + node},
        {"NodeService.List", R"({"FetchNodes": 20, "SiteID": 1})", R"(200,"Nodes":[)" + node + ']'},
        {"NodeService.List", R"({"FetchNodes": 3, "SiteID": 1})", R"(400,"Nodes":[])"},
        {"NodeService.ListNodeTypes", "", R"(true,"Data":["Tie"])"},
        {"NodeService.Test", R"({"Input": 5})", R"({"Status":200,)" + header},
        {"TrafficService.Get", R"({"TrafficId": 2})", R"(200,"Traffic":)" + traffic},
        {"TrafficService.List", R"({"SiteID": 1})", R"(200,"Traffic":[)" + traffic + ']'},
        {"TrafficService.Test", R"({"Input": 0})", R"({"Status":204,)" + header},
        {"TrafficService.Delete", R"({"TrafficId": 0})", "404"},
    };
    for (const auto& [method, arguments, answer] : calls)
        EXPECT_EQ(Post(method, arguments).Body, R"({"Result":)" + answer + '}') << method;

    for (const char* arguments : {"{}", "[]", R"({"Site": 1})", R"({"Site": {"Nope": 1}})", R"({"Site": {"Notes": 1}})",
                                  R"({"Site": {}, "Nope": 1})"})
        ExpectRefused(400, {"POST", "SiteService.Add", arguments});
}

TEST_F(Services, AddAndUpdateWriteJustTheirColumns)
{
    TSite site{0, "ABCD", "Main", "n", 0, "ann", 0, "ann"};
    TNode node{0, 1, "kept", "OFSO", 3, 48, nrB, "A", "B", "by hand", "n", enIFC, 0, "ann", 0, "ann"};
    TTraffic traffic{0, 1, "t", "c", "n", 0, "ann", 0, "ann"};
    EXPECT_TRUE(Sites.Add(site));
    EXPECT_EQ(Nodes.Add(node), 201);
    EXPECT_EQ(Traffic.Add(traffic), 201);
    EXPECT_EQ(std::tie(site.ID, node.ID, traffic.ID), std::tuple(1, 1, 1));
    EXPECT_EQ(Stored("SELECT NodeName, CreatedOn > 0 FROM Node"), "by hand|1");

    EXPECT_TRUE(Sites.Update({1, "EFGH", "Other", "m", 5, "bob", 5, "bob"}));
    EXPECT_EQ(Nodes.Update({1, 9, "", "OFSU", 4, 96, nrAB, "C", "D", "as sent", "m", enSYS, 5, "bob", 5, "bob"}), 200);
    EXPECT_EQ(Traffic.Update({1, 9, "u", "d", "m", 5, "bob", 5, "bob"}), 200);
    const std::string audit = "Notes, CreatedBy, EditedBy, CreatedOn > 5, EditedOn > 5 FROM ";
    EXPECT_EQ(Stored("SELECT SiteSTAC, SiteName, " + audit + "Site"), "EFGH|Other|m|ann|bob|1|1");
    EXPECT_EQ(
        Stored("SELECT SiteID, Node, NodeType, NodeNo, NumPorts, Route, StacA, StacB, NodeName, " + audit + "Node"),
        "1|1|OFSU|4|96|2|C|D|as sent|m|ann|bob|1|1");
    EXPECT_EQ(Stored("SELECT SiteID, TrafficName, CircuitName, " + audit + "Traffic"), "1|u|d|m|ann|bob|1|1");

    EXPECT_EQ(Nodes.Get(1, node), 200);
    EXPECT_EQ(node.NodeStr + ' ' + node.NodeName, "kept as sent");
    EXPECT_EQ(Traffic.Delete(1), 200);
}

TEST_F(Services, AChosenIDIsGrantedOnlyIfNoRowEverHadIt)
{
    const auto add = [this](TID id) {
        TNode node{.ID = id};
        return Nodes.Add(node) == 201 ? node.ID : 0;
    };
    EXPECT_EQ(add(500), 500);
    EXPECT_EQ(add(100), 100);
    EXPECT_EQ(add(-1), 501);
    EXPECT_EQ(add(500), 0);
    EXPECT_TRUE(Nodes.Delete(100));
    EXPECT_EQ(add(100), 0);
    EXPECT_EQ(add(std::numeric_limits<TID>::max()), 0); // It would leave no ID for the next row.
    EXPECT_EQ(add(0), 502);
}

TEST_F(Services, MissingRowsAndFailedWritesAreNoSuccess)
{
    TSite site{.ID = 1};
    TNode node{.ID = 1};
    TTraffic traffic{.ID = 1};
    EXPECT_THAT((std::array{Sites.Get(1, site), Sites.Update(site), Sites.Delete(1), Nodes.Delete(1)}),
                testing::Each(false));
    EXPECT_THAT((std::array{Nodes.Get(1, node), Nodes.Update(node), Traffic.Get(1, traffic), Traffic.Update(traffic),
                            Traffic.Delete(1)}),
                testing::Each(404));

    for (const char* table : {"Site", "Node", "Traffic"}) {
        Server.ExecuteSql(fmt::format("INSERT INTO {0}(ID) VALUES(1); CREATE TRIGGER Broken{0} BEFORE UPDATE ON {0} "
                                      "BEGIN SELECT RAISE(ABORT, 'broken'); END",
                                      table));
    }
    EXPECT_FALSE(Sites.Update(site));
    EXPECT_EQ(Nodes.Update(node), 500);
    EXPECT_EQ(Traffic.Update(traffic), 500);
}

TEST_F(Services, SiteListsAreByStacAndHoldOnlySitesThatExist)
{
    TSiteSelectArray selection(1);
    TSiteArray sites;
    EXPECT_FALSE(Sites.ListSelect(false, selection));
    EXPECT_TRUE(selection.empty());
    EXPECT_FALSE(Sites.List(false, sites));

    Server.ExecuteSql(
        "INSERT INTO Site(SiteSTAC) VALUES('C'), ('B'), ('A'); INSERT INTO Node(SiteID) VALUES(1), (3), (3), (9)");
    EXPECT_TRUE(Sites.ListSelect(true, selection));
    EXPECT_THAT(IDs(selection), ElementsAre(3, 1));
    EXPECT_TRUE(Sites.ListSelect(false, selection));
    EXPECT_THAT(IDs(selection), ElementsAre(3, 2, 1));
    EXPECT_TRUE(Sites.List(true, sites));
    EXPECT_TRUE(Sites.List(false, sites)); // It appends.
    EXPECT_THAT(IDs(sites), ElementsAre(3, 1, 3, 2, 1));
    TOrmSiteObjArray objects;
    EXPECT_TRUE(Sites.ListObj(true, objects));
    EXPECT_THAT(IDs(objects), ElementsAre(1, 2, 3));
}

TEST_F(Services, ListNodesByKindAndTrafficBySite)
{
    Server.ExecuteSql(
        "INSERT INTO Node(SiteID, Node, NodeType) VALUES(1, 0, 'b'), (1, 1, 'a'), (1, 1, 'b'), (2, 2, 'c');"
        "INSERT INTO Traffic(SiteID) VALUES(2), (1)");
    const std::tuple<TFetchNodes, int, std::vector<TID>> kinds[] = {
        {fnOSP, 200, {1}}, {fnISP, 200, {2, 3}}, {fnSYS, 204, {}}, {fnAll, 200, {1, 2, 3}}, {TFetchNodes{19}, 400, {}}};
    for (const auto& [kind, status, ids] : kinds) {
        TNodeArray nodes;
        EXPECT_EQ(Nodes.List(kind, 1, nodes), status);
        EXPECT_EQ(IDs(nodes), ids);
    }
    TTextArray types;
    EXPECT_TRUE(Nodes.ListNodeTypes(types));
    EXPECT_THAT(types, ElementsAre("a", "b", "c"));

    TTrafficArray traffic;
    EXPECT_EQ(Traffic.List(3, traffic), 204);
    EXPECT_EQ(Traffic.List(1, traffic), 200);
    EXPECT_EQ(Traffic.List(0, traffic), 200);
    EXPECT_THAT(IDs(traffic), ElementsAre(2, 1, 2));
}

TEST_F(Services, DeletingANodeUnpatchesOnlyPartnersThatNameItsPortsBack)
{
    Server.ExecuteSql("INSERT INTO Node(ID) VALUES(1), (2), (3);"
                      "INSERT INTO Port(ID, NodeID, PatchedToID, TrafficID) VALUES"
                      "(1, 1, 11, 7), (11, 2, 1, 7),"                  // A sound patch.
                      "(2, 1, 12, 8), (12, 2, 13, 9), (13, 2, 12, 9)," // The partner is patched elsewhere.
                      "(3, 1, 99, 8),"                                 // The partner is gone.
                      "(4, 1, 5, 8), (5, 1, 4, 8)");                   // A loop within the node.
    EXPECT_TRUE(Nodes.Delete(1));
    EXPECT_TRUE(Nodes.Delete(3));
    EXPECT_EQ(Stored("SELECT ID, PatchedToID, TrafficID FROM Port"), "11|0|0 12|13|9 13|12|9");
    EXPECT_EQ(Stored("SELECT ID FROM Node"), "2");
}

TEST_F(Services, DeletingASiteTakesItsNodesAndPortsWholeOrNotAtAll)
{
    Server.ExecuteSql(
        "INSERT INTO Site(ID) VALUES(1), (2); INSERT INTO Node(SiteID) VALUES(1), (2), (3);"
        "INSERT INTO Port(SiteID) VALUES(1), (2), (3); INSERT INTO Traffic(SiteID) VALUES(1);"
        "CREATE TRIGGER Broken BEFORE DELETE ON Site WHEN old.ID = 2 BEGIN SELECT RAISE(FAIL, 'broken'); END");
    EXPECT_TRUE(Sites.Delete(1));
    EXPECT_FALSE(Sites.Delete(2));
    EXPECT_FALSE(Sites.Delete(3));
    EXPECT_EQ(Stored("SELECT ID FROM Site"), "2");
    EXPECT_EQ(Stored("SELECT SiteID FROM Node"), "2 3");
    EXPECT_EQ(Stored("SELECT SiteID FROM Port"), "2 3");
    EXPECT_EQ(Stored("SELECT SiteID FROM Traffic"), "1");
}

} // namespace
} // namespace quorrel::test
