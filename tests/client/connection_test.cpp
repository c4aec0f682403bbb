/*
 * Exercises a client connection from login to stored row. Calls go through Orm() and the services
 * to a TTestServer, whose database the tests can also change directly with SQL, and which some of
 * them stop and restart under a living connection. Such a test makes a server of its own, so it
 * can count on the first row of a table having ID 1. The last test puts a thread with prepared
 * answers in the server's place, to show what the client does when a reply is lost or makes no
 * sense.
 */
#include "support/socket.h"
#include "support/test_server.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <sys/socket.h>

#include <thread>

namespace quorrel::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TOrmSite Site(const std::string& stac)
{
    return {.SiteSTAC = stac};
}

TEST(Connection, CarriesEveryColumnOfEveryTableBothWays)
{
    TTestServer server;
    const auto connection = server.Connect();
    // Adds one row with its writable columns filled, reads it back by the new ID, compares column
    // by column and deletes it again. The counter n makes the texts and integers differ between
    // columns, so a mix-up of two of them shows. The sum 0.1 + 0.2 needs 17 significant digits to
    // survive as text, and a 64-bit integer near its maximum would change if it passed through a
    // double.
    const auto roundTrip = [&]<Record T>(T row) {
        SCOPED_TRACE(T::Table().Name);
        for (int n = 0; const TColumn* column : T::Table().WritableColumns()) {
            const auto fill = [&]<class M>(M* member) {
                // The length must be given because the text holds a zero character, which would
                // end a plain literal. The count is in bytes: six single ones, then characters of
                // two, three and four bytes, 15 in all.
                if constexpr (std::is_same_v<M, std::string>)
                    *member = std::string("\"'\\\n\0 é€𝄞", 15) + std::to_string(++n);
                else if constexpr (std::is_same_v<M, double>)
                    *member = 0.1 + 0.2;
                else
                    *member = std::numeric_limits<M>::max() - ++n;
            };
            std::visit(fill, column->Field(row));
        }
        const TOutcome added = connection->Orm().Add(row);
        ASSERT_EQ(added.Status, 201) << added.Error;
        const T stored = connection->Orm().Retrieve<T>(added.ID).value();
        for (const TColumn* column : T::Table().WritableColumns())
            EXPECT_EQ(column->Get(stored), column->Get(row)) << column->Name;
        EXPECT_TRUE(connection->Orm().Delete<T>(added.ID));
        EXPECT_FALSE(connection->Orm().Retrieve<T>(added.ID));
    };
    std::apply([&](auto... rows) { (roundTrip(rows), ...); },
               std::tuple<TOrmUsers, TOrmSite, TOrmTraffic, TOrmNode, TOrmPort, TOrmSlacks>());
}

TEST(Connection, ABatchHoldsEachRowAsItWasWhenQueued)
{
    TTestServer server;
    const auto connection = server.Connect();
    TBatch batch;
    TOrmSite site = Site("AAAA");
    batch.Add(site);
    site.SiteSTAC = "BBBB";
    batch.Add(site);
    // Only SiteName is named in the update, so CCCC is not written and row 1 keeps the AAAA it was
    // queued with.
    site = {{.ID = 1}, "CCCC", "Main"};
    batch.Update(site, "SiteName");
    ASSERT_TRUE(connection->Orm().BatchSend(batch));

    // The constants 2.0 and NULL add a floating-point cell and an empty cell to the text and
    // integer ones.
    const TResultTable rows = connection->Orm().ExecuteList("SELECT SiteSTAC, SiteName, ID, 2.0, NULL FROM site");
    ASSERT_EQ(rows.size(), 2);
    EXPECT_THAT(rows[0].Cells, ElementsAre(TValue("AAAA"), TValue("Main"), TValue(1), TValue(2.0), TValue()));
    EXPECT_THAT(rows[1].Cells, ElementsAre(TValue("BBBB"), TValue(""), TValue(2), TValue(2.0), TValue()));
}

TEST(Connection, OutlivesARestartWithoutCountingALogin)
{
    TTestServer server;
    const auto connection = server.Connect();
    server.Stop();
    // This write must fail and stay unsaved, since the list of STACs below holds KEPT alone.
    EXPECT_THROW((void)connection->Orm().Add(Site("LOST")), TConnectionError);

    server.Start();
    EXPECT_TRUE(connection->Orm().Add(Site("KEPT")));
    TTextArray stacs;
    EXPECT_TRUE(connection->SiteService().ListStacs(stacs));
    EXPECT_THAT(stacs, ElementsAre("KEPT"));
    EXPECT_EQ(connection->Orm().Retrieve<TOrmUsers>(connection->UserID()).value().LoginCount, 0);
}

TEST(Connection, DoesNotBecomeSomebodyElseAfterARestart)
{
    TTestServer server;
    const auto connection = server.Connect();
    server.Stop();
    // The same name exists again after this, but as a new user record. The client must give up
    // instead of carrying on under that record.
    server.ExecuteSql("DELETE FROM Users");
    server.AddUser(TTestServer::cAdminName, cRoleAdmin);
    server.Start();
    EXPECT_THAT([&] { (void)connection->Orm().Add(Site("ABCD")); },
                ThrowsMessage<TConnectionError>(HasSubstr("no longer accepts your login")));
}

TEST(Connection, TellsARefusedLoginFromAnAbsentServerAndUsesNoProxy)
{
    TTestServer server;
    // The port is reserved without anyone listening on it, so connecting to it fails. It also
    // serves as the proxy: a client that honoured http_proxy would throw at the first ConnectDB
    // instead of returning null for the wrong password.
    const TReservedPort nobody;
    const std::string address = fmt::format("127.0.0.1:{}", nobody.Address().Port);
    setenv("http_proxy", address.c_str(), 1);
    setenv("no_proxy", "", 1);
    EXPECT_EQ(ConnectDB(server.Address(), TTestServer::cAdminName, "wrong"), nullptr);
    EXPECT_THAT([&] { ConnectDB(nobody.Address(), "ann", "secret"); },
                ThrowsMessage<TConnectionError>(HasSubstr("Cannot reach the record server at " + address)));
    unsetenv("http_proxy");
}

TEST(Connection, ARefusedReadThrowsAndARefusedWriteSaysWhy)
{
    TTestServer server;
    server.AddUser("ann", cRoleReader);
    const auto connection = server.Connect("ann");
    EXPECT_THROW(connection->Orm().RetrieveList<TOrmSite>("Nope = 1"), TRefusal);
    EXPECT_THROW(connection->Orm().ExecuteList("SELECT * FROM Users"), TRefusal);

    const TOutcome outcome = connection->Orm().Add(Site("ABCD"));
    EXPECT_EQ(outcome.Status, 403);
    EXPECT_THAT(outcome.Error, HasSubstr("reader"));
    // Refused writes come back as results, unlike the refused reads above, which throw.
    EXPECT_FALSE(connection->NodeService().Delete(1));
    EXPECT_EQ(connection->TrafficService().Delete(1), 403);

    // Without its table the list cannot be read, and an exception keeps that apart from a site
    // that has no node types.
    server.ExecuteSql("DROP TABLE Node");
    TTextArray types;
    EXPECT_THROW(connection->NodeService().ListNodeTypes(types), TRefusal);
}

TEST(Connection, LoadingANodeKeepsItsStoredName)
{
    TTestServer server;
    server.ExecuteSql("INSERT INTO Node(NodeName, StacA, StacB, NodeNo) VALUES('by hand', 'A', 'B', 3)");
    EXPECT_EQ(server.Connect()->Orm().Retrieve<TOrmNode>(1).value().NodeName, "by hand");
}

TEST(Connection, NeverRepeatsAWriteWhoseAnswerWasLostNorTrustsNonsense)
{
    const auto ok = [](std::string_view body) {
        return fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n{}", body.size(), body);
    };
    // One answer for each request below, in the same order: the login, the lost reply to Add,
    // nonsense for the query and the batch, and valid JSON that still does not confirm the Update.
    // A repeated request would use up the next answer and appear in requests.
    const std::string answers[] = {ok(R"({"Token": "t", "UserID": 1})"), "", ok("<html>"), ok("<html>"),
                                   ok(R"({"ok": true})")};
    const TReservedPort port;
    // Listening starts before the thread does, so the first connection waits in the queue instead
    // of being refused.
    ASSERT_EQ(listen(port.Socket(), 8), 0);
    std::vector<std::string> requests;
    std::jthread peer([&] {
        for (const std::string& answer : answers) {
            TSocket socket = TSocket::AcceptFrom(port.Socket());
            requests.push_back(socket.ReceiveUntil(" HTTP"));
            // Reads on into the body before answering, because closing a socket with unread input
            // can reset the connection and destroy the answer.
            socket.ReceiveUntil("}");
            socket.Send(answer);
        }
    });

    const auto connection = ConnectDB(port.Address(), "ann", "secret");
    EXPECT_THAT([&] { (void)connection->Orm().Add(Site("ABCD")); },
                ThrowsMessage<TConnectionError>(HasSubstr("may have been saved")));
    EXPECT_THROW(connection->Orm().ExecuteList("SELECT 1"), TConnectionError);
    EXPECT_THROW((void)connection->Orm().BatchSend({}), TWriteInDoubt);
    EXPECT_THROW((void)connection->Orm().Update(Site("ABCD")), TWriteInDoubt);
    // The thread fills requests without a lock, so it has to end before they are compared.
    peer.join();
    EXPECT_THAT(requests, ElementsAre("POST /root/auth HTTP", "POST /root/Site HTTP", "POST /root/query HTTP",
                                      "POST /root/batch HTTP", "PUT /root/Site/0 HTTP"));
}

} // namespace
} // namespace quorrel::test
