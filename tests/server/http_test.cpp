// The server as a program on a socket, among peers that misbehave.
#include "server/server_fixture.h"
#include "support/socket.h"

namespace quorrel::test {
namespace {

using testing::StartsWith;

class Http : public TServerTest {
protected:
    TSocket Opened(const std::string& bytes) const
    {
        TSocket socket = TSocket::ConnectTo(Server.Address().Port);
        socket.Send(bytes);
        return socket;
    }

    std::string Head(const std::string& path, const std::string& fields) const
    {
        return fmt::format("POST /root/{} HTTP/1.1\r\nauthorization: bearer {}\r\n{}\r\n\r\n", path, Token, fields);
    }
};

TEST_F(Http, IdleAndHalfSentConnectionsStallNeitherOthersNorTheShutdown)
{
    const std::string starts[] = {"", "POST /root/Si", Head("Site", "Content-Length: 9") + "{}"};
    std::vector<TSocket> stalled;
    for (int i = 0; i < 600; ++i)
        stalled.push_back(Opened(starts[i % 3]));
    EXPECT_EQ(Post("Site", "{}").Status, 201);
    Server.Stop();
    EXPECT_EQ(Stored("SELECT COUNT(*) FROM Site"), "1");
}

TEST_F(Http, SpeaksKeepAliveChunksAndContinue)
{
    TSocket socket = Opened(Head("Site", "Content-Length: 2") + "{}" + Head("Nope", "Content-Length: 0") +
                            Head("Site", "Transfer-Encoding: chunked") + "1\r\n{\r\n1\r\n}\r\n0\r\n\r\n" +
                            Head("Site", "Content-Length: 2\r\nExpect: 100-continue"));
    for (const char* status : {"HTTP/1.1 201", "HTTP/1.1 404", "HTTP/1.1 201"})
        EXPECT_THAT(socket.ReceiveUntil("}"), StartsWith(status));
    EXPECT_THAT(socket.ReceiveUntil("\r\n\r\n"), StartsWith("HTTP/1.1 100"));
    socket.Send("{}");
    EXPECT_THAT(socket.ReceiveUntil("}"), testing::EndsWith(R"({"ID":3})"));
}

TEST_F(Http, RefusesByTheHeadWithoutWaitingForTheBody)
{
    const std::pair<std::string, const char*> cases[] = {
        {"POST /root/batch HTTP/1.1\r\nContent-Length: 60000000\r\nExpect: 100-continue\r\n\r\n", "401"},
        {"POST /root/auth HTTP/1.1\r\nContent-Length: 1000000\r\n\r\n", "413"},
        {"POST /root/auth HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nfffff\r\n", "413"},
        {Head("batch", "Content-Length: 67108865"), "413"},
        {Head("batch", "Transfer-Encoding: chunked") + "1\r\n[\r\n4000000\r\n", "413"},
        {Head("batch", "Transfer-Encoding: chunked") + "1;" + std::string(100'000, 'x'), "400"},
        {Head("batch", "Content-Length: -1"), "400"},
        {Head("batch", "X: " + std::string(100'000, 'x')), "400"},
        {"\x16\x03\x01 not HTTP\r\n\r\n", "400"},
    };
    for (const auto& [bytes, status] : cases)
        EXPECT_THAT(Opened(bytes).ReceiveUntil("}"), StartsWith(std::string("HTTP/1.1 ") + status))
            << bytes.substr(0, 200);
}

TEST_F(Http, TakesABodyOf64MiBAndNoMore)
{
    std::string body = "{}";
    body.resize(64 << 20, ' ');
    EXPECT_EQ(Post("Site", body).Status, 201);
    ExpectRefused(413, {"POST", "Site", body + ' '});
}

TEST_F(Http, ServeNamesItsPortAndFailsPlainly)
{
    const std::string program = ProgramPath("quorrel-server");
    const auto serve = [&](const std::string& database, int port) {
        return RunCommand({program, "serve", "--database", database, "--port", std::to_string(port)}).ExitCode;
    };
    EXPECT_EQ(serve(Server.Database(), Server.Address().Port), 1);
    EXPECT_EQ(serve("/nowhere/records.db", 0), 1);
    EXPECT_EQ(serve(":memory:", 0), 1);
    EXPECT_EQ(
        RunCommand({"timeout", "20", program, "serve", "--database", Server.Database(), "--port", "0", "--listen", ""})
            .ExitCode,
        1);

    // The shell reports its own process ID, then becomes the server; the reader interrupts it.
    const TCommandResult run = RunCommand({"bash", "-c", R"(set -o pipefail
        sh -c 'echo $$; exec "$@"' sh "$0" serve --database "$1" --port 0 | { read pid; read line; echo $line; kill -INT $pid; })",
                                           program, Server.Database()});
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_THAT(run.Output, testing::MatchesRegex("Listening on 127.0.0.1:[1-9][0-9]+\n"));
}

} // namespace
} // namespace quorrel::test
