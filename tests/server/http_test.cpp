// The server as a program on a socket, among peers that misbehave.
#include "server/server_fixture.h"
#include "server/sqlite.h"
#include "support/socket.h"

#include <sys/resource.h>

namespace quorrel::test {
namespace {

using testing::StartsWith;

std::string Repeated(std::string_view text, int count)
{
    std::string all;
    while (count-- > 0)
        all += text;
    return all;
}

class Http : public TServerTest {
protected:
    // Sends the bytes and returns without reading, so the caller decides when, or whether, the
    // answer is taken.
    TSocket Opened(const std::string& bytes) const
    {
        TSocket socket = TSocket::ConnectTo(Server.Address().Port);
        socket.Send(bytes);
        return socket;
    }

    // The field name and the scheme are in lower case, which the server must accept too. The blank
    // line is included, so a body can follow directly.
    std::string Head(const std::string& path, const std::string& fields) const
    {
        return fmt::format("POST /root/{} HTTP/1.1\r\nauthorization: bearer {}\r\n{}\r\n\r\n", path, Token, fields);
    }
};

TEST_F(Http, IdleAndHalfSentConnectionsStallNeitherOthersNorTheShutdown)
{
    // Three stages of an unfinished request: nothing sent, a cut request line, and two bytes of a
    // body of nine. The loop opens 200 connections of each.
    const std::string starts[] = {"", "POST /root/Si", Head("Site", "Content-Length: 9") + "{}"};
    std::vector<TSocket> stalled;
    for (int i = 0; i < 600; ++i)
        stalled.push_back(Opened(starts[i % 3]));
    EXPECT_EQ(Post("Site", "{}").Status, 201);
    Server.Stop();
    // Only the complete request has left a record.
    EXPECT_EQ(Stored("SELECT COUNT(*) FROM Site"), "1");
}

TEST_F(Http, SpeaksKeepAliveChunksAndContinue)
{
    // Four requests go out in one piece, and the answers must come in the same order. The chunked
    // body is "{}" after 5,000 spaces in chunks of one byte, with a chunk extension and a trailer
    // field to be skipped.
    TSocket socket =
        Opened(Head("Site", "Content-Length: 2") + "{}" + Head("Nope", "Content-Length: 0") +
               Head("Site", "Transfer-Encoding: chunked") + Repeated("1\r\n \r\n", 5000) +
               "1;a=b\r\n{\r\n1\r\n}\r\n0\r\nX: y\r\n\r\n" + Head("Site", "Content-Length: 2\r\nExpect: 100-continue"));
    for (const char* status : {"HTTP/1.1 201", "HTTP/1.1 404", "HTTP/1.1 201"})
        EXPECT_THAT(socket.ReceiveUntil("}"), StartsWith(status));
    // The last body is held back until the server asks for it; its record is the third, as the
    // request for Nope added none.
    EXPECT_THAT(socket.ReceiveUntil("\r\n\r\n"), StartsWith("HTTP/1.1 100"));
    socket.Send("{}");
    EXPECT_THAT(socket.ReceiveUntil("}"), testing::EndsWith(R"({"ID":3})"));
}

TEST_F(Http, RefusesByTheHeadWithoutWaitingForTheBody)
{
    // No case sends the full body it announces, unless the form itself is at fault. 67108865 is 64
    // MiB plus one. The chunk size 4000000 is hexadecimal for exactly 64 MiB, which is too much
    // only because one byte has come before. The auth path has a far lower limit, and long
    // extensions and trailers count although they are not part of the body.
    const std::pair<std::string, const char*> cases[] = {
        {"POST /root/batch HTTP/1.1\r\nContent-Length: 60000000\r\nExpect: 100-continue\r\n\r\n", "401"},
        {"POST /root/auth HTTP/1.1\r\nContent-Length: 1000000\r\n\r\n", "413"},
        {"POST /root/auth HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nfffff\r\n", "413"},
        {Head("batch", "Content-Length: 67108865"), "413"},
        {Head("batch", "Transfer-Encoding: chunked") + "1\r\n[\r\n4000000\r\n", "413"},
        {Head("batch", "Transfer-Encoding: chunked") + "1;" + std::string(100'000, 'x'), "400"},
        {Head("batch", "Transfer-Encoding: chunked") + Repeated("1;" + std::string(999, 'x') + "\r\n \r\n", 20) +
             "2\r\n[]\r\n0\r\n\r\n",
         "400"},
        {Head("batch", "Transfer-Encoding: chunked") + "2\r\n[]\r\n0\r\n" + Repeated("X:\r\n", 5000) + "\r\n", "400"},
        // Each read of a multiple of four bytes ends one byte into a line.
        {"POST /root/Site HTTP/1.1\r\nP: pppp\r\nX" + Repeated(":\r\nX", 5000) + ":\r\n\r\n", "400"},
        {Head("batch", "Content-Length: -1"), "400"},
        {Head("batch", "X: " + std::string(100'000, 'x')), "400"},
        {"\x16\x03\x01 not HTTP\r\n\r\n", "400"},
    };
    // Every case gets a new connection, since a refusal may leave unread bytes behind.
    for (const auto& [bytes, status] : cases)
        EXPECT_THAT(Opened(bytes).ReceiveUntil("}"), StartsWith(std::string("HTTP/1.1 ") + status))
            << bytes.substr(0, 200);
}

TEST_F(Http, TakesABodyOf64MiBAndNoMore)
{
    std::string body = "{}";
    // Spaces after the object keep it valid JSON, so only the length can decide.
    body.resize(64 << 20, ' ');
    EXPECT_EQ(Post("Site", body).Status, 201);
    ExpectRefused(413, {"POST", "Site", body + ' '});
}

TEST_F(Http, RefusesTooManyValuesAndServiceAnswersThatAreTooLarge)
{
    const std::string records = Repeated("{},", 200'000) + "{}";
    ExpectRefused(413, {"POST", "NodeService.List", R"({"FetchNodes": 20, "SiteID": 1, "Nodes": [)" + records + "]}"});
    // The string in Where is one escaped backslash. Whoever counts values must see that the quote
    // after it ends the string, or the records would pass for text.
    ExpectRefused(413, {"POST", "Site/list", R"({"Where": "\\", "Params": [)" + records + "]}"});
    ExpectRefused(413, {"POST", "batch", "[" + Repeated("0,", 4'000'000) + "0]"});
    // The opposite case: after an escaped quote the same records lie inside a string, and are a
    // single value.
    EXPECT_EQ(Post("Site", R"({"Notes": "\")" + records + R"("})").Status, 201);

    // First the answer is too long, at six bytes for each of these characters, and then the rows themselves.
    for (const char* notes : {"printf('%.*c', 1000000, char(1))", "printf('%.*c', 3000000, 'x')"}) {
        // 46 rows make 276 million bytes of escaped text in the first round, and 138 million bytes
        // of plain text in the second.
        Server.ExecuteSql("DELETE FROM Traffic;" +
                          Repeated(fmt::format("INSERT INTO Traffic(Notes) VALUES({});", notes), 46));
        EXPECT_EQ(Post("TrafficService.List", R"({"SiteID": 0})").Status, 400);
    }
}

TEST_F(Http, TheOldestUnreadAnswersAndUnfinishedBodiesMakeRoomForNewOnes)
{
    // The hex form of 30 million zero bytes is 60 million characters, far more than this client
    // takes before it stops reading.
    const std::string query = R"json({"SQL": "SELECT hex(zeroblob(30000000))"})json";
    // The oldest connection of all, but it holds no memory worth freeing and must survive.
    TSocket idle = Opened("");
    TSocket unread = Opened(Head("query", fmt::format("Content-Length: {}", query.size())) + query);
    EXPECT_THAT(unread.ReceiveUntil("\r\n"), StartsWith("HTTP/1.1 200"));
    // Two bytes short of the announced length, so that "{}" completes the request later.
    const std::string start = Head("Site", "Content-Length: 66000002") + std::string(66'000'000, ' ');
    std::vector<TSocket> unfinished;
    for (int i = 0; i < 7; ++i)
        unfinished.push_back(Opened(start));

    idle.Send(Head("Site", "Content-Length: 2"));
    // The newest body, the second oldest and the idle connection are all still served.
    for (TSocket* kept : {&unfinished.back(), &unfinished[1], &idle}) {
        kept->Send("{}");
        EXPECT_THAT(kept->ReceiveUntil("}"), StartsWith("HTTP/1.1 201"));
    }
    // The oldest body was given up: its connection ends without an answer.
    unfinished.front().Send("{}");
    EXPECT_EQ(unfinished.front().ReceiveUntil("}"), "");
    // The unread answer was cut off before its 60 million characters were through.
    EXPECT_LT(unread.ReceiveUntil("}").size(), 60'000'000);
}

TEST_F(Http, AFullQueueAnswers503AndWorkWhosePeerHasLeftIsDropped)
{
    TDatabase database(Server.Database());
    // Holds the database's write lock, so the server's first write cannot finish and the others
    // queue up behind it.
    std::optional<TTransaction> obstacle(std::in_place, database, TTransaction::tkWrite);
    const auto add = [this](const std::string& name) {
        const std::string body = fmt::format(R"({{"SiteName": "{}"}})", name);
        TSocket socket = Opened(Head("Site", fmt::format("Content-Length: {}", body.size())) + body);
        EXPECT_EQ(Post("Site/list", "").Status, 200); // By now the server has read it.
        return socket;
    };
    const TSocket running = add("first");
    std::vector<TSocket> waiting;
    // With one request at work, these hundred fill the queue, and the next is turned away.
    for (int i = 0; i < 100; ++i)
        waiting.push_back(add("left"));
    EXPECT_THAT(add("refused").ReceiveUntil("}"), StartsWith("HTTP/1.1 503"));

    // Closes the sockets of all that wait. The next two requests then find room, and the first of
    // them leaves at once as well, since its returned socket is not kept.
    waiting.clear();
    add("left later");
    TSocket last = add("last");
    obstacle.reset();
    EXPECT_THAT(last.ReceiveUntil("}"), StartsWith("HTTP/1.1 201"));
    // None of the requests whose peers had left was carried out.
    EXPECT_EQ(Stored("SELECT SiteName FROM Site"), "first last");
}

TEST_F(Http, RunningOutOfMemoryCostsOneConnection)
{
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "The sanitizer's allocator ends the process when it fails";
#endif
    rlimit usual{};
    ASSERT_EQ(prlimit(Server.ProcessID(), RLIMIT_AS, nullptr, &usual), 0);
    // A soft limit of 0 takes away nothing that is already mapped, but makes every new mapping
    // fail. The hard limit stays, so the old value can be restored.
    const rlimit none{0, usual.rlim_max};
    // Connected before memory runs out, to show that its half-sent request survives.
    TSocket bystander = Opened(Head("Site", "Content-Length: 2"));
    ASSERT_EQ(prlimit(Server.ProcessID(), RLIMIT_AS, &none, nullptr), 0);
    EXPECT_EQ(Opened(Head("Site", "Content-Length: 67108864") + "{").ReceiveUntil("}"), "");

    ASSERT_EQ(prlimit(Server.ProcessID(), RLIMIT_AS, &usual, nullptr), 0);
    bystander.Send("{}");
    EXPECT_THAT(bystander.ReceiveUntil("}"), StartsWith("HTTP/1.1 201"));
    EXPECT_EQ(Post("Site", "{}").Status, 201);
}

TEST_F(Http, ServeNamesItsPortAndFailsPlainly)
{
    const std::string program = ProgramPath("quorrel-server");
    // Waits for the program to end, so it suits only calls that must fail.
    const auto serve = [&](const std::string& database, int port) {
        return RunCommand({program, "serve", "--database", database, "--port", std::to_string(port)}).ExitCode;
    };
    // A port in use, a directory that does not exist and a database without a file.
    EXPECT_EQ(serve(Server.Database(), Server.Address().Port), 1);
    EXPECT_EQ(serve("/nowhere/records.db", 0), 1);
    EXPECT_EQ(serve(":memory:", 0), 1);

    // The shell reports its own process ID, then becomes the server; the reader interrupts it.
    const TCommandResult run = RunCommand({"bash", "-c", R"(set -o pipefail
        sh -c 'echo $$; exec "$@"' sh "$0" serve --database "$1" --port 0 | { read pid; read line; echo $line; kill -INT $pid; })",
                                           program, Server.Database()});
    // With pipefail a failure of the server would show here, so 0 means that the interrupt ended
    // it in order.
    EXPECT_EQ(run.ExitCode, 0);
    // Port 0 lets the system choose, and the line must name the port really taken.
    EXPECT_THAT(run.Output, testing::MatchesRegex("Listening on 127.0.0.1:[1-9][0-9]+\n"));
}

} // namespace
} // namespace quorrel::test
