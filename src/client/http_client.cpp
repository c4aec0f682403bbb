/*
 * Sends one HTTP request through libcurl and blocks until it has ended. SendHttp sets up a
 * TTransfer, libcurl passes the body to Receive piece by piece, and the gathered text is returned
 * with the status. An error status such as 404 is an ordinary answer here; only a failed transfer
 * throws. The type of the exception tells whether any of the request had gone out.
 */
#include "client/http_client.h"

#include <curl/curl.h>
#include <fmt/format.h>

namespace quorrel {
namespace {

constexpr long cConnectSeconds = 10;
constexpr long cSilenceSeconds = 60;
/// More than the server ever sends.
constexpr std::size_t cMaxAnswerSize = 1 << 30;
/// The JSON parser reads a little past the end of its text.
constexpr std::size_t cAnswerPadding = 128;

// Frees the handle and the header list however SendHttp ends. libcurl does not copy the list, so
// it has to live until the transfer is over.
struct TTransfer {
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> Curl{curl_easy_init(), curl_easy_cleanup};
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> Headers{nullptr, curl_slist_free_all};
    std::string Received;

    // curl_easy_setopt is variadic and converts nothing, so the value must have the exact type
    // that the option expects: hence 1L and the long constants.
    void Set(CURLoption option, auto value) { curl_easy_setopt(Curl.get(), option, value); }
    void AddHeader(const std::string& line) { Headers.reset(curl_slist_append(Headers.release(), line.c_str())); }

    // T must be the type that libcurl writes for this item, such as long or curl_off_t. It stays
    // zero when libcurl has nothing to give.
    template <class T>
    T Info(CURLINFO what) const
    {
        T value{};
        curl_easy_getinfo(Curl.get(), what, &value);
        return value;
    }
};

// Returning anything but the size of the piece makes libcurl abort the transfer. An oversized
// answer and a lack of memory thus become an exception in SendHttp, and none is thrown through
// libcurl's C code.
std::size_t Receive(char* data, std::size_t, std::size_t size, void* context) noexcept
try {
    auto& transfer = *static_cast<TTransfer*>(context);
    if (transfer.Received.size() > cMaxAnswerSize)
        return 0;
    if (transfer.Received.empty()) {
        const auto announced = transfer.Info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
        // The announced size is -1 when the server gives none, and the clamp makes that 0. An
        // announced 5000 bytes reserve 5128, so the text need not be moved as it grows.
        transfer.Received.reserve(std::clamp<curl_off_t>(announced, 0, cMaxAnswerSize) + cAnswerPadding);
    }
    transfer.Received.append(data, size);
    return size;
} catch (const std::bad_alloc&) {
    return 0;
}

} // namespace

THttpAnswer SendHttp(const TServerAddress& server, const THttpRequest& request, const std::string& token)
{
    // A connection of its own for each request: when a reused one dies, libcurl sends the request a second time.
    TTransfer transfer;
    if (!transfer.Curl)
        throw TConnectionError("The network library could not be started.");
    const std::string authority = HostAndPort(server.Host, server.Port);
    transfer.Set(CURLOPT_URL,
                 fmt::format("http://{}/{}/{}", authority, CreateQuorrelModel().Root, request.Path).c_str());
    // An empty string, unlike an unset option, also overrules the proxy variables of the
    // environment.
    transfer.Set(CURLOPT_PROXY, "");
    transfer.Set(CURLOPT_NOSIGNAL, 1L);
    transfer.Set(CURLOPT_CONNECTTIMEOUT, cConnectSeconds);
    // Gives up when less than one byte a second arrives for 60 seconds. There is no limit on the
    // whole transfer, so a large answer may take its time.
    transfer.Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    transfer.Set(CURLOPT_LOW_SPEED_TIME, cSilenceSeconds);
    transfer.Set(CURLOPT_BUFFERSIZE, long{CURL_MAX_READ_SIZE / 2});

    transfer.AddHeader("Content-Type: application/json");
    if (!token.empty())
        transfer.AddHeader("Authorization: Bearer " + token);
    transfer.Set(CURLOPT_HTTPHEADER, transfer.Headers.get());
    // Replaces only the method's name. The body options below make libcurl send the request like a
    // POST, even for PUT and DELETE.
    transfer.Set(CURLOPT_CUSTOMREQUEST, request.Method.c_str());
    // libcurl keeps this pointer and does not copy the body, so the request must stay unchanged
    // until the transfer ends.
    transfer.Set(CURLOPT_POSTFIELDS, request.Body.data());
    transfer.Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body.size()));
    transfer.Set(CURLOPT_WRITEFUNCTION, Receive);
    transfer.Set(CURLOPT_WRITEDATA, &transfer);

    const CURLcode result = curl_easy_perform(transfer.Curl.get());
    if (result == CURLE_OK)
        return {static_cast<int>(transfer.Info<long>(CURLINFO_RESPONSE_CODE)), std::move(transfer.Received)};
    const char* reason = curl_easy_strerror(result);
    // Zero bytes sent means that the server cannot have acted on the request. In any other case it
    // may have, and TAnswerLost says so.
    if (transfer.Info<long>(CURLINFO_REQUEST_SIZE) == 0)
        throw TConnectionError(fmt::format("Cannot reach the record server at {} ({}).", authority, reason));
    throw TAnswerLost(fmt::format("The record server at {} did not answer ({}).", authority, reason));
}

} // namespace quorrel
