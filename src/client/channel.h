// The requests of one logged-in user. When the server has forgotten the token, the channel gets a new one.
#pragma once

#include "client/http_client.h"
#include "protocol/contracts.h"
#include "protocol/json_reader.h"

namespace quorrel {

class TChannel {
public:
    TChannel(TServerAddress server, std::string userName, std::string password);

    /// False when the server refuses the name or the password.
    bool Authenticate();
    TID UserID() const { return FUserID; }
    const std::optional<TRefusal>& LastRefusal() const { return FLastRefusal; }

    /// What `read` makes of the answer's body. Throws TRefusal when the server refuses, or else TConnectionError.
    auto Ask(TAccess access, const THttpRequest& request, auto read)
    {
        try {
            return read(Send(access, request));
        } catch (const TMalformed& error) {
            Fail(access, Senseless(error.what()));
        }
    }

private:
    std::string Send(TAccess access, const THttpRequest& request);
    THttpAnswer SendOnce(TAccess access, const THttpRequest& request) const;
    std::string Senseless(std::string_view reason) const;
    /// For a request that went out and got no usable answer.
    [[noreturn]] static void Fail(TAccess access, const std::string& reason);

    TServerAddress FServer;
    std::string FUserName;
    std::string FPassword;
    std::string FToken;
    TID FUserID = 0;
    std::optional<TRefusal> FLastRefusal;
};

} // namespace quorrel
