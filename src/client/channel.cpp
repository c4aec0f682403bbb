/*
 * Sends requests to the record server under a login and turns what goes wrong into exceptions that
 * callers can tell apart. Authenticate trades the name and password for a token, which SendOnce
 * passes along with each request. Send logs in again when the server rejects the token, and
 * repeats the request once.
 */
#include "client/channel.h"

#include "protocol/wire.h"

#include <fmt/format.h>

namespace quorrel {

TChannel::TChannel(TServerAddress server, std::string userName, std::string password)
    : FServer(std::move(server)), FUserName(std::move(userName)), FPassword(std::move(password))
{}

// False means that the login itself was refused or now belongs to another user. Any other bad
// answer throws.
bool TChannel::Authenticate()
try {
    TJsonWriter credentials;
    credentials.BeginObject().Key("UserName").Text(FUserName).Key("Password").Text(FPassword).EndObject();
    const THttpAnswer answer = SendHttp(FServer, {"POST", "auth", credentials.Take()}, {});
    if (answer.Status != hsOK) {
        const TRefusal refusal = ReadRefusal(answer);
        if (refusal.Status() == hsUnauthorized)
            return false;
        throw TConnectionError(fmt::format("The record server could not check the login ({}).", refusal.what()));
    }

    const TJsonDocument login(answer.Body);
    const TID userID = login.Root()["UserID"].Integer();
    const std::string_view token = login.Root()["Token"].Text();
    // A space or line break would corrupt the header that carries the token. The unsigned type
    // keeps bytes above 127 from counting as negative.
    if (std::ranges::any_of(token, [](unsigned char c) { return c <= ' '; }))
        throw TMalformed("The token does not fit into a header");
    // An ID of 0 means no login yet. The check precedes both assignments, so a refused login
    // leaves the old ID and token in place.
    if (FUserID != 0 && userID != FUserID)
        return false; // The name has passed to another account.
    FUserID = userID;
    FToken = token;
    return true;
} catch (const TMalformed& error) {
    throw TConnectionError(Senseless(error.what()));
}

std::string TChannel::Send(TAccess access, const THttpRequest& request)
{
    // What is kept here belongs to the latest request only.
    FLastRefusal.reset();
    THttpAnswer answer = SendOnce(access, request);
    // The one case that is safe to repeat: the server has said that it did nothing.
    if (answer.Status == hsUnauthorized) {
        if (!Authenticate())
            throw TConnectionError("The record server no longer accepts your login. Start Quorrel again to log in.");
        // A second rejection isn't repeated, but ends as a refusal below.
        answer = SendOnce(access, request);
    }
    if (answer.Status != hsOK && answer.Status != hsCreated)
        throw TRefusal(FLastRefusal.emplace(ReadRefusal(answer)));
    return std::move(answer.Body);
}

THttpAnswer TChannel::SendOnce(TAccess access, const THttpRequest& request) const
try {
    return SendHttp(FServer, request, FToken);
} catch (const TAnswerLost& error) {
    Fail(access, error.what());
}

std::string TChannel::Senseless(std::string_view reason) const
{
    return fmt::format("The answer from {} is not that of a record server ({}).",
                       HostAndPort(FServer.Host, FServer.Port), reason);
}

// Throws in either case, so SendOnce never ends without a result. When the answer to a write is
// lost, the server may have carried it out, so that gets an exception of its own.
void TChannel::Fail(TAccess access, const std::string& reason)
{
    if (access == acWrite)
        throw TWriteInDoubt(reason);
    throw TConnectionError(reason);
}

} // namespace quorrel
