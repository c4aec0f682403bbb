// Blocking HTTP requests to one server, with time-outs and never through a proxy.
#pragma once

#include "client/connection.h"
#include "protocol/http.h"

namespace quorrel {

/// The request went out, wholly or in part, but no answer came back.
class TAnswerLost : public TConnectionError {
public:
    using TConnectionError::TConnectionError;
};

struct THttpRequest {
    std::string Method;
    std::string Path; ///< Below the model's root: "Port/list".
    std::string Body;
};

/// Sends the request exactly once; an empty token sends none. Throws TConnectionError.
THttpAnswer SendHttp(const TServerAddress& server, const THttpRequest& request, const std::string& token);

} // namespace quorrel
