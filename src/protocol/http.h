// What both ends of the wire agree on besides the JSON: where the server is, and what its status codes mean.
#pragma once

#include <string>
#include <string_view>

namespace quorrel {

inline constexpr int cDefaultPort = 12121;
inline constexpr std::size_t cMaxResultSize = 256 << 20;

enum TStatus : int {
    hsOK = 200,
    hsCreated = 201,
    hsNoContent = 204,
    hsBadRequest = 400,
    hsUnauthorized = 401,
    hsForbidden = 403,
    hsNotFound = 404,
    hsConflict = 409,
    hsTooLarge = 413,
    hsServerError = 500,
    hsBusy = 503,
    hsStorageFull = 507,
};

struct THttpAnswer {
    int Status = hsOK;
    std::string Body = "{}";
};

/// "host:port" as a URL has it, with an IPv6 address in brackets.
inline std::string HostAndPort(const std::string& host, int port)
{
    return (host.find(':') == host.npos ? host : '[' + host + ']') + ':' + std::to_string(port);
}

} // namespace quorrel
