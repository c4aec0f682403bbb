// SQL from clients: what it may do, what it may not, and how SQLite goes about it.
#include "protocol/json_writer.h"
#include "server/server_fixture.h"
#include "server/where_text.h"

#include <future>

namespace quorrel::test {
namespace {

using testing::HasSubstr;
using testing::Not;

class Sql : public TServerTest {
protected:
    static THttpRequest Query(std::string_view sql)
    {
        return {"POST", "query", TJsonWriter().BeginObject().Key("SQL").Text(sql).EndObject().Take()};
    }

    static THttpRequest List(const std::string& table, std::string_view where)
    {
        return {"POST", table + "/list", TJsonWriter().BeginObject().Key("Where").Text(where).EndObject().Take()};
    }
};

constexpr auto cEndless = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) ";

TEST_F(Sql, AQueryGivesNamedAndTypedCells)
{
    Server.ExecuteSql("INSERT INTO Node(ID, NodeName) VALUES(1, 'one'), (2, 'two');"
                      "INSERT INTO Port(NodeID, PortNo, Distance) VALUES(1, 3, 2), (1, 5, 1.5)");
    EXPECT_EQ(Send(Query("select N.NodeName AS Name, COUNT(P.ID) n, MAX(Distance) d FROM node N LEFT JOIN PORT P "
                         "ON P.NodeID = N.ID GROUP BY N.ID; -- done"))
                  .Body,
              R"({"Columns":["Name","n","d"],"Rows":[["one",2,2.0],["two",0,null]]})");
    EXPECT_EQ(Send(Query("SELECT ID FROM Site")).Body, R"({"Columns":["ID"],"Rows":[]})");
    EXPECT_THAT(Send(Query("SELECT 'Abc' LIKE 'a%', 'a_' LIKE 'a!_' ESCAPE '!', 'Abc' GLOB 'a*', instr('abc', 'c'), "
                           "replace('abc', 'b', 'x'), trim('.a.', '.'), NULL LIKE 'a'"))
                    .Body,
                HasSubstr(R"([[1,1,0,3,"axc","a",null]])"));
}

TEST_F(Sql, AWhereTextPicksAndOrdersRowsAndTiesComeByID)
{
    Server.ExecuteSql("INSERT INTO Port(SiteID, NodeID, PortNo, Rack) "
                      "VALUES(1, 2, 9, 'select'), (1, 2, 8, 'it''s'), (1, 1, 7, 'ORDER BY é'), (2, 1, 6, '')");
    const auto connection = Server.Connect();
    const std::tuple<std::string, TParams, std::vector<TID>> cases[] = {
        {"", {}, {1, 2, 3, 4}},
        {" /* all */ ", {}, {1, 2, 3, 4}},
        {"SiteID = ?", {1}, {1, 2, 3}},
        {"Rack = ? OR Distance > ?", {"it's", 0.5}, {2}},
        {"Rack = ?", {"' OR 1 --"}, {}},
        {"Rack IN ('select', 'it''s', 'ORDER BY é') -- LIMIT 1", {}, {1, 2, 3}},
        {"order by NodeID", {}, {3, 4, 1, 2}},
        {"ORDER BY NodeID DESC -- last", {}, {1, 2, 3, 4}},
        {"SiteID = ? ORDER BY NodeID, SubShelf, PortNo", {1}, {3, 2, 1}},
        {"ID > 0 ORDER BY NodeID LIMIT ? OFFSET 1", {2}, {4, 1}},
    };
    for (const auto& [where, params, expected] : cases) {
        std::vector<TID> ids;
        for (const TOrmPort& port : connection->Orm().RetrieveList<TOrmPort>(where, params))
            ids.push_back(port.ID);
        EXPECT_EQ(ids, expected) << where;
    }
}

TEST_F(Sql, NothingButOneSelectRuns)
{
    const TTempDir dir;
    const std::string file = dir / "stolen.db";
    Server.ExecuteSql("INSERT INTO Site(ID) VALUES(1)");
    for (const std::string& sql : std::vector<std::string>{"",
                                                           ";",
                                                           "SELEKT 1",
                                                           "DELETE FROM Site",
                                                           "DELETE FROM Site RETURNING ID",
                                                           "DROP TABLE Site",
                                                           "WITH x AS (SELECT 1) UPDATE Site SET Notes = 'x'",
                                                           "CREATE TEMP TABLE t(x)",
                                                           "SELECT 1; DELETE FROM Site",
                                                           "SELECT 1; SELECT 2",
                                                           std::string("SELECT 1\0; DELETE FROM Site", 27),
                                                           "COMMIT",
                                                           "PRAGMA synchronous = OFF",
                                                           "SELECT 1; PRAGMA synchronous = OFF",
                                                           "SELECT * FROM pragma_database_list",
                                                           "ATTACH '" + file + "' AS x",
                                                           "VACUUM INTO '" + file + "'",
                                                           "REINDEX",
                                                           "EXPLAIN SELECT 1",
                                                           "SELECT load_extension('libm.so.6')",
                                                           "SELECT fts3_tokenizer('simple')"})
        ExpectRefused(400, Query(sql));
    for (const char* where :
         {"1; DELETE FROM Site", "1) OR (1", "Nope = 1", "'", "load_extension('libm.so.6')", "1 LIMIT 'x'"})
        ExpectRefused(400, List("Site", where));
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
}

TEST_F(Sql, NothingCanBeLearnedOfAPassword)
{
    Server.ExecuteSql("CREATE INDEX ByPassword ON Users(UPass); CREATE VIEW Everyone AS SELECT * FROM Users");
    for (const char* sql : {"SELECT UPass FROM Users", "SELECT * FROM main.users", "SELECT COUNT(*) FROM Users",
                            "SELECT UPass FROM (SELECT NULL AS UPass) FULL JOIN Users USING(UPass)",
                            "SELECT 1 FROM (SELECT 'guess' AS UPass) NATURAL JOIN Users", "SELECT * FROM Everyone",
                            "SELECT ID FROM Site WHERE ID IN (SELECT ID FROM Users)", "SELECT payload FROM dbstat",
                            "SELECT sql FROM sqlite_stmt"})
        ExpectRefused(400, Query(sql));

    for (const char* where :
         {"UPass LIKE '5%'", "[upass] > '5'", "length(Users.UPass) = 32", "ORDER BY UPass", "1 GROUP BY UPass",
          "EXISTS (SELECT 1 FROM (SELECT 'guess' AS UPass) NATURAL JOIN Users)", "ID IN (sElEcT ID FROM Users)",
          "0 UNION VALUES(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12)", "(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12) IN Users",
          "(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12) = 0x1IN Users", "EXISTS (\xEF\xBB\xBFSELECT 1)",
          "$a(') IS NULL AND EXISTS (SELECT 1) AND $a(') IS NULL", "EXISTS (/**/--\nSELECT 1)"}) {
        ExpectRefused(400, List("Users", where));
        ExpectRefused(400, List("Site", where));
    }

    // The fourth column stands where the password would.
    Server.ExecuteSql("INSERT INTO Users(UName, UPass) VALUES('lowest', '0')");
    const auto users = Server.Connect()->Orm().RetrieveList<TOrmUsers>("ORDER BY 4");
    ASSERT_EQ(users.size(), 2);
    EXPECT_EQ(users[0].UName + users[0].UPass + users[1].UPass, "admin");
}

TEST_F(Sql, SlowQueriesAreCutOffAndHoldNobodyUp)
{
    std::vector<std::future<THttpAnswer>> slow;
    for (const std::string& sql : {std::string(cEndless) + "SELECT COUNT(*) FROM n",
                                   std::string(cEndless) + "SELECT SUM(length(randomblob(5e7 + i))) FROM n"})
        slow.push_back(std::async(std::launch::async, [this, sql] { return Send(Query(sql)); }));

    // Were these to wait for a slow one, only the few before its start would get through.
    int served = 0;
    for (; served < 10 && slow[0].wait_for(std::chrono::milliseconds(20)) == std::future_status::timeout; ++served)
        EXPECT_EQ(Send(served % 2 ? Query("SELECT 1") : THttpRequest{"POST", "batch", "[]"}).Status, 200);
    EXPECT_EQ(served, 10);

    for (auto& future : slow) {
        const THttpAnswer answer = future.get();
        EXPECT_EQ(answer.Status, 400);
        EXPECT_THAT(answer.Body, HasSubstr("5 seconds"));
    }
}

TEST_F(Sql, MemoryAndResultsAreBounded)
{
    for (const std::string& sql : std::vector<std::string>{
             "SELECT length(randomblob(9e8))",
             std::string(cEndless) + "SELECT i, hex(zeroblob(1e6)) FROM n ORDER BY -i",
             std::string(cEndless) + "SELECT hex(zeroblob(1e6)) FROM n",
             "SELECT instr(hex(zeroblob(1e7)), hex(zeroblob(5e6)) || 'x')", "SELECT 1" + std::string(2 << 20, ' ')})
        ExpectRefused(400, Query(sql));
    EXPECT_EQ(Send(Query("SELECT COUNT(*) FROM Site")).Status, 200);
}

TEST_F(Sql, NoQueryOverflowsTheStackOrSpinsInOneFunction)
{
    const auto chain = [](int selects, int terms) {
        std::string sum = "x";
        for (int i = 1; i < terms; ++i)
            sum += "+1";
        std::string sql = "WITH t0(x) AS (SELECT ID FROM Site)";
        for (int i = 1; i < selects; ++i)
            sql += fmt::format(",t{}(x) AS (SELECT {} FROM t{})", i, sum, i - 1);
        return Query(fmt::format("{} SELECT x FROM t{}", sql, selects - 1));
    };
    ExpectRefused(400, chain(25'000, 1));
    ExpectRefused(400, chain(63, 990));
    EXPECT_LT(Send(chain(63, 245)).Status, 500); // The deepest that is allowed.
    EXPECT_THAT(Send(Query("SELECT printf('%.*c', 2e9, 'x')")).Body, HasSubstr("not authorized"));
}

TEST_F(Sql, ALongStatementMayNotHandleLongValues)
{
    Server.ExecuteSql("INSERT INTO Site(Notes) VALUES(hex(zeroblob(1e6)))");
    const auto cases = [](const std::string& value) {
        std::string sql = "CASE ID";
        for (int i = 0; i < 3000; ++i)
            sql += " WHEN length(" + value + ") THEN 1";
        return sql + " END";
    };
    const std::string bound =
        fmt::format(R"({{"Where": "{}", "Params": ["{}"]}})", cases("?1"), std::string(2'000'000, 'x'));
    for (const THttpRequest& request : {List("Site", cases("Notes")), Query("SELECT " + cases("Notes") + " FROM Site"),
                                        THttpRequest{"POST", "Site/list", bound}})
        EXPECT_THAT(Send(request).Body, HasSubstr("too long for this statement"));
    EXPECT_EQ(Send(List("Site", cases("SiteName"))).Status, 200);
    EXPECT_EQ(Server.Connect()->Orm().Retrieve<TOrmSite>(1).value().Notes.size(), 2'000'000);
    ExpectRefused(400, Query("SELECT ?10001"));
    ExpectRefused(400, Query("SELECT json_patch('{}', '{}')"));
}

TEST_F(Sql, TheIndexesServeTheHeavyStatements)
{
    const auto plan = [this](const std::string& sql) { return Stored("EXPLAIN QUERY PLAN " + sql); };
    EXPECT_THAT(plan(ListSql(TOrmPort::Table(), "SiteID = 1 ORDER BY NodeID, SubShelf, PortNo")),
                testing::AllOf(HasSubstr("(SiteID=?)"), Not(HasSubstr("B-TREE"))));
    EXPECT_THAT(
        plan("SELECT MIN(P.PortPos), PP.Rack FROM Port P LEFT JOIN Node N ON N.ID=P.NodeID LEFT JOIN Port PP ON "
             "PP.NodeID=P.NodeID AND PP.PortNo=P.PortNo AND PP.PortType=2 WHERE P.Rack IN ('1A') AND N.SiteID=1 "
             "GROUP BY P.NodeID, P.Rack, P.SB, P.CDFVR"),
        testing::AllOf(HasSubstr("(NodeID=? AND PortNo=? AND PortType=?)"), Not(HasSubstr("SCAN"))));
}

} // namespace
} // namespace quorrel::test
