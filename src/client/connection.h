// A logged-in connection to the record server. Every call blocks until the server has answered.
#pragma once

#include "protocol/record_store.h"
#include "protocol/services.h"

#include <memory>

namespace quorrel {

struct TServerAddress {
    std::string Host;
    int Port = 0;

    /// The server that this client was built for: QUORREL_SERVER_HOST, port 12121.
    static TServerAddress Default();
};

/// The server could not be reached, or gave no answer that makes sense. The text is meant for the user.
class TConnectionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A write went out, and no answer says what became of it.
class TWriteInDoubt : public TConnectionError {
public:
    explicit TWriteInDoubt(const std::string& reason)
        : TConnectionError(reason + " The change may have been saved: check before you repeat it.")
    {}
};

/// Any call may throw TConnectionError. The connection stays usable, and outlives a restart of the server.
class IConnection {
public:
    virtual ~IConnection() = default;

    /// The Users row that logged in.
    virtual TID UserID() const = 0;
    virtual IRecordStore& Orm() = 0;
    virtual ISiteService& SiteService() = 0;
    virtual INodeService& NodeService() = 0;
    virtual ITrafficService& TrafficService() = 0;
    /// Why the server refused the last request, which a service's result does not say. None when it did not.
    virtual std::optional<TRefusal> LastRefusal() const = 0;
};

/// Null when the server refuses the name or the password.
std::unique_ptr<IConnection> ConnectDB(const TServerAddress& server, const std::string& userName,
                                       const std::string& password);

} // namespace quorrel
