/*
 * Maps the connection's interfaces to HTTP requests on one logged-in channel. ConnectDB logs in
 * first and builds a TConnection only when that succeeds; the connection owns the channel, and its
 * store and service proxies refer to it. In the store, a refused read reaches the caller as a
 * TRefusal, while a refused write comes back as a TOutcome. A TConnectionError passes through
 * both.
 */
#include "client/connection.h"

#include "client/service_proxies.h"
#include "protocol/table_reader.h"
#include "protocol/wire.h"

#include <fmt/format.h>

namespace quorrel {
namespace {

// An update of row 7 in Port becomes PUT Port/7 with the row as its body. An addition goes to the
// bare table name, as its row has no ID to address yet. Whatever is neither an addition nor an
// update is sent as a deletion, without a body.
THttpRequest RequestFor(const TChange& change)
{
    if (change.Op == TChange::opAdd)
        return {"POST", std::string(change.Table->Name), WriteRow(change.Values)};
    const std::string path = fmt::format("{}/{}", change.Table->Name, change.ID);
    if (change.Op == TChange::opUpdate)
        return {"PUT", path, WriteRow(change.Values)};
    return {"DELETE", path};
}

// The caller learns a new row's ID only from this answer, so the ID travels back in the outcome.
TOutcome ReadAdded(const std::string& body)
{
    return {hsCreated, TJsonDocument(body).Root()["ID"].Integer()};
}

/// Any web server says 200. Only the empty object says that the write was applied.
TOutcome ReadDone(const std::string& body)
{
    TJsonDocument(body).Root().AllowOnly({});
    return {};
}

class TRemoteStore final : public IRecordStore {
public:
    explicit TRemoteStore(TChannel& channel) : FChannel(channel) {}

    // The parameters travel beside the condition and not inside it, in the order of its question
    // marks: {"Where": "SiteID = ?", "Params": [5]}.
    void ReadRows(const TTable& table, std::string_view where, const TParams& params, const TRowSink& sink) override
    {
        TJsonWriter json;
        json.BeginObject().Key("Where").Text(where).Key("Params").BeginArray();
        for (const TValue& param : params)
            json.Value(param);
        FChannel.Ask(acRead, {"POST", fmt::format("{}/list", table.Name), json.EndArray().EndObject().Take()},
                     [&](std::string body) { FReader.ReadRecordTable(std::move(body), table, sink); });
    }

    TResultTable ExecuteList(std::string_view sql) override
    {
        return FChannel.Ask(acRead,
                            {"POST", "query", TJsonWriter().BeginObject().Key("SQL").Text(sql).EndObject().Take()},
                            [this](std::string body) { return FReader.ReadResultTable(std::move(body)); });
    }

    TOutcome Apply(const TChange& change) override
    {
        // An addition needs a reader of its own because its answer carries an ID. ReadDone would
        // reject that answer for having a member.
        return Write(RequestFor(change), change.Op == TChange::opAdd ? ReadAdded : ReadDone);
    }

    TOutcome BatchSend(const TBatch& batch) override { return Write({"POST", "batch", WriteBatch(batch)}, ReadDone); }

private:
    TOutcome Write(const THttpRequest& request, TOutcome (*read)(const std::string& body))
    {
        try {
            return FChannel.Ask(acWrite, request, read);
        } catch (const TRefusal& refusal) {
            // The 0 stands where an addition would put its new ID, so a caller must look at the
            // status before using it.
            return {refusal.Status(), 0, refusal.what()};
        }
    }

    TChannel& FChannel;
    TTableReader FReader;
};

class TConnection final : public IConnection {
public:
    explicit TConnection(TChannel channel) : FChannel(std::move(channel)) {}

    TID UserID() const override { return FChannel.UserID(); }
    IRecordStore& Orm() override { return FOrm; }
    ISiteService& SiteService() override { return FSiteService; }
    INodeService& NodeService() override { return FNodeService; }
    ITrafficService& TrafficService() override { return FTrafficService; }
    std::optional<TRefusal> LastRefusal() const override { return FChannel.LastRefusal(); }

private:
    // Must stay the first member: members are initialised in the order of their declaration, and
    // the ones below bind a reference to this one. For the same reason a TConnection must not be
    // copied or moved, as the new one's members would still refer to the old channel.
    TChannel FChannel;
    TRemoteStore FOrm{FChannel};
    TSiteProxy FSiteService{FChannel};
    TNodeProxy FNodeService{FChannel};
    TTrafficProxy FTrafficService{FChannel};
};

} // namespace

TServerAddress TServerAddress::Default()
{
    return {QUORREL_SERVER_HOST, cDefaultPort};
}

std::unique_ptr<IConnection> ConnectDB(const TServerAddress& server, const std::string& userName,
                                       const std::string& password)
{
    TChannel channel(server, userName, password);
    if (!channel.Authenticate())
        return nullptr;
    // The channel takes its login along to its final place on the heap before the store and the
    // proxies bind to it.
    return std::make_unique<TConnection>(std::move(channel));
}

} // namespace quorrel
