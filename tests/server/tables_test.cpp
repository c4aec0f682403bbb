// Rows and batches, as they look on the wire.
#include "server/server_fixture.h"

namespace quorrel::test {
namespace {

using Tables = TServerTest;

TEST_F(Tables, AddUpdateListAndDeleteARow)
{
    const auto start = std::time(nullptr);
    const THttpAnswer added =
        Post("Slacks", R"({"ID": 77, "CreatedOn": 1, "EditedOn": "x", "Rack": "1A", "CreatedBy": "eve"})");
    EXPECT_EQ(added.Status, 201);
    EXPECT_EQ(added.Body, R"({"ID":1})");
    EXPECT_EQ(Stored(fmt::format("SELECT CreatedOn >= {}, EditedOn = CreatedOn FROM Slacks", start)), "1|1");

    Server.ExecuteSql("UPDATE Slacks SET CreatedOn = 10, EditedOn = 20");
    EXPECT_EQ(Post("Slacks/list", "{}").Body,
              R"({"Columns":["ID","SiteID","Rack","Shelf","Notes","CreatedOn","CreatedBy","EditedOn","EditedBy"],)"
              R"("Rows":[[1,0,"1A",0,"",10,"eve",20,""]]})");

    EXPECT_EQ(Send({"PUT", "Slacks/1", R"({"Shelf": 4, "CreatedOn": 1, "ID": 5})"}).Status, 200);
    EXPECT_EQ(Stored(fmt::format("SELECT ID, Rack, Shelf, CreatedOn, EditedOn >= {} FROM Slacks", start)),
              "1|1A|4|10|1");

    EXPECT_EQ(Send({"DELETE", "Slacks/1"}).Status, 200);
    ExpectRefused(404, {"DELETE", "Slacks/1"});
    ExpectRefused(404, {"PUT", "Slacks/1", R"({"Shelf": 5})"});
}

TEST_F(Tables, NeverUseAnIDAgainAndLeaveReferringRowsAlone)
{
    Server.ExecuteSql("INSERT INTO Site(ID) VALUES(1); INSERT INTO Node(SiteID) VALUES(1)");
    EXPECT_EQ(Send({"DELETE", "Site/1"}).Status, 200);
    Server.Stop();
    Server.Start();
    LogIn("admin");
    EXPECT_EQ(Post("Site", "{}").Body, R"({"ID":2})");
    EXPECT_EQ(Stored("SELECT SiteID FROM Node"), "1");
}

TEST_F(Tables, RefuseWhatIsMalformed)
{
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    for (const std::string& row : std::vector<std::string>{"",
                                                           "{",
                                                           "[]",
                                                           "null",
                                                           "{} {}",
                                                           R"({"Nope": 1})",
                                                           R"({"rack": ""})",
                                                           R"({"Rack": 1})",
                                                           R"({"Rack": null})",
                                                           R"({"SB": "1"})",
                                                           R"({"SB": 1.5})",
                                                           R"({"SB": true})",
                                                           R"({"SB": 9223372036854775808})",
                                                           R"({"PortDir": 256})",
                                                           R"({"PortDir": -1})",
                                                           R"({"Distance": "1"})",
                                                           R"({"Distance": 1e999})",
                                                           "{\"Rack\": \"\xFF\"}",
                                                           R"({"Rack": "\ud800"})",
                                                           R"({"Rack": "\udc00"})",
                                                           R"({"ID": )" + deep + "}"})
        ExpectRefused(400, {"POST", "Port", row});

    for (const char* operation :
         {"1", "{}", R"({"Op": "merge", "Table": "Site", "Row": {}})", R"({"Op": "add", "Table": "Nope", "Row": {}})",
          R"({"Op": "add", "Table": "Site"})", R"({"Op": "update", "Table": "Site", "Row": {}})",
          R"({"Op": "delete", "Table": "Site", "ID": "1"})",
          R"({"Op": "expect", "Table": "Users", "ID": 1, "Row": {"UPass": "guess"}})",
          R"({"Op": "expect-none", "Table": "Site", "Row": {"ID": 1}})",
          R"({"Op": "add", "Table": "Node", "Row": {}, "Refs": {"SiteID": 1}})",
          R"({"Op": "add", "Table": "Node", "Row": {}, "Refs": {"SiteID": -1}})",
          R"({"Op": "add", "Table": "Node", "Row": {}, "Refs": {"Notes": 0}})"})
        ExpectRefused(
            400, {"POST", "batch", fmt::format(R"([{{"Op": "add", "Table": "Site", "Row": {{}}}}, {}])", operation)});

    for (const char* list : {R"({"Where": 1})", R"({"Wher": "ID = 1"})", R"({"Where": "ID = ?"})", R"({"Params": [1]})",
                             R"({"Where": "ID = ?", "Params": [[1]]})"})
        ExpectRefused(400, {"POST", "Port/list", list});

    for (const auto& request : std::vector<THttpRequest>{{"POST", "Nope/list", "{}"},
                                                         {"POST", "RetiredID/list", "{}"},
                                                         {"GET", "Site"},
                                                         {"DELETE", "Users"},
                                                         {"DELETE", "Users/1x"},
                                                         {"POST", "Users/1", "{}"},
                                                         {"POST", "SiteService.Nope", "{}"}})
        ExpectRefused(404, request);
}

TEST_F(Tables, ABatchIsAppliedInOrderWholeOrNotAtAll)
{
    Server.ExecuteSql("INSERT INTO Port(ID, PatchedToID) VALUES(1, 2), (2, 1), (3, 0)");
    EXPECT_EQ(Post("batch", "[]").Status, 200);

    std::string adds;
    for (int i = 0; i < 12'000; ++i)
        adds += R"({"Op": "add", "Table": "Node", "Row": {}},)";
    ExpectRefused(404, {"POST", "batch", '[' + adds + R"({"Op": "delete", "Table": "Port", "ID": 9}])"});
    ExpectRefused(404, {"POST", "batch", R"([{"Op": "delete", "Table": "Port", "ID": 1},
                                             {"Op": "update", "Table": "Node", "ID": 1, "Row": {}}])"});

    // Deleting both ends of a patch updates a row that the batch has deleted.
    const THttpAnswer answer = Post("batch", R"([
        {"Op": "update", "Table": "Port", "ID": 2, "Row": {"PatchedToID": 0}},
        {"Op": "delete", "Table": "Port", "ID": 1},
        {"Op": "update", "Table": "Port", "ID": 1, "Row": {"PatchedToID": 0}},
        {"Op": "delete", "Table": "Port", "ID": 2},
        {"Op": "update", "Table": "Port", "ID": 3, "Row": {"Rack": "first", "SB": 1, "Distance": 2}},
        {"Op": "update", "Table": "Port", "ID": 3, "Row": {"Distance": 3, "SB": 4, "Rack": "second"}}])");
    EXPECT_EQ(answer.Status, 200);
    EXPECT_EQ(Stored("SELECT ID, Rack, SB, Distance FROM Port"), "3|second|4|3.0");
}

TEST_F(Tables, ABatchIsRefusedUnlessItsExpectationsHold)
{
    Server.ExecuteSql("INSERT INTO Port(ID, PatchedToID, Rack, TrafficID) VALUES(1, 2, '1A', NULL), (2, 1, '1A', 0)");
    const std::pair<const char*, int> cases[] = {
        {R"("expect", "ID": 1, "Row": {})", 200},
        {R"("expect", "ID": 1, "Row": {"PatchedToID": 2, "Rack": "1A", "TrafficID": 0})", 200},
        {R"("expect", "ID": 1, "Row": {"PatchedToID": 2, "Rack": "1a"})", 409},
        {R"("expect", "ID": 9, "Row": {})", 409},
        {R"("expect-none", "Row": {"PatchedToID": 2, "Rack": "' OR 1 --"})", 200},
        {R"("expect-none", "Row": {"PatchedToID": 2, "Rack": "1A"})", 409},
        {R"("expect-none", "Row": {})", 409},
        {R"("delete", "ID": 2}, {"Table": "Port", "Op": "expect", "ID": 2, "Row": {})", 409},
    };
    for (const auto& [operation, status] : cases) {
        const std::string batch = fmt::format(
            R"([{{"Op": "add", "Table": "Slacks", "Row": {{}}}}, {{"Table": "Port", "Op": {}}}])", operation);
        if (status == 200)
            EXPECT_EQ(Post("batch", batch).Status, 200) << operation;
        else
            ExpectRefused(status, {"POST", "batch", batch});
    }
}

TEST_F(Tables, AnAddCanReferToAnEarlierOne)
{
    Server.ExecuteSql("INSERT INTO Node(ID) VALUES(40)");
    const THttpAnswer answer = Post("batch", R"([
        {"Op": "expect", "Table": "Node", "ID": 40, "Row": {}},
        {"Op": "add", "Table": "Node", "Row": {}},
        {"Op": "add", "Table": "Port", "Row": {"NodeID": 7, "PortNo": 3}, "Refs": {"NodeID": 1}}])");
    EXPECT_EQ(answer.Status, 200);
    EXPECT_EQ(Stored("SELECT NodeID, PortNo FROM Port"), "41|3");
}

TEST_F(Tables, AListSurvivesWhatAnotherProgramStored)
{
    Server.ExecuteSql("INSERT INTO Port(Rack, SB, ShelfType, Distance, Notes) VALUES(NULL, 'x', 300, 1e999, x'41ff')");
    const TOrmPort port = Server.Connect()->Orm().Retrieve<TOrmPort>(1).value();
    EXPECT_EQ(std::tie(port.Rack, port.SB, port.ShelfType, port.Distance, port.Notes),
              std::tuple("", 0, cNoMember, 0.0, "A\uFFFD"));
}

} // namespace
} // namespace quorrel::test
