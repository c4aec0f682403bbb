// A running server, and the means to talk to it as an outside client would: in plain HTTP and JSON.
#pragma once

#include "client/http_client.h"
#include "protocol/json_reader.h"
#include "support/test_server.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace quorrel::test {

class TServerTest : public testing::Test {
protected:
    THttpAnswer Auth(const std::string& name, const std::string& password) const
    {
        const std::string body = fmt::format(R"({{"UserName": "{}", "Password": "{}"}})", name, password);
        return SendHttp(Server.Address(), {"POST", "auth", body}, {});
    }

    /// The requests that follow are this user's.
    void LogIn(const std::string& name)
    {
        Token = TJsonDocument(Auth(name, TTestServer::cPassword).Body).Root()["Token"].Text();
    }

    THttpAnswer Send(const THttpRequest& request) const { return SendHttp(Server.Address(), request, Token); }
    THttpAnswer Post(const std::string& path, const std::string& body) const { return Send({"POST", path, body}); }

    /// The request gets this status with an error text, and changes nothing.
    void ExpectRefused(int status, const THttpRequest& request) const
    {
        SCOPED_TRACE(fmt::format("{} {} {:.200}", request.Method, request.Path, request.Body));
        const std::string before = Dump();
        const THttpAnswer answer = Send(request);
        EXPECT_EQ(answer.Status, status) << answer.Body.substr(0, 200);
        EXPECT_NO_THROW(TJsonDocument(answer.Body).Root()["Error"].Text());
        EXPECT_EQ(Dump(), before);
    }

    /// Reads the file behind the server's back: cells are joined by "|" and rows by " ".
    std::string Stored(const std::string& sql) const;

    TTestServer Server;
    std::string Token{TJsonDocument(Auth("admin", TTestServer::cPassword).Body).Root()["Token"].Text()};

private:
    std::string Dump() const;
};

} // namespace quorrel::test
