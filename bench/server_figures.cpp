// What the server and the connection add to SQLite's own time.
#include "bench/bench.h"
#include "client/channel.h"

#include <fmt/format.h>

namespace quorrel::bench {
namespace {

double PortList(TBench& bench)
{
    // Both sides use this condition, so they read the same rows in the same order.
    const std::string where = fmt::format("SiteID = {} ORDER BY NodeID, SubShelf, PortNo", TBench::cLargeSite);
    TChannel channel(bench.Server().Address(), test::TTestServer::cAdminName, test::TTestServer::cPassword);
    Require(channel.Authenticate(), "the login succeeds");
    const THttpRequest request{"POST", "Port/list", fmt::format(R"({{"Where": "{}"}})", where)};

    std::string answer;
    // The body is kept as text, so the time covers the request, the server's work and the
    // transfer, but no parsing. The check below parses the last answer, after the timing.
    const auto fetch = [&] { answer = channel.Ask(acRead, request, [](std::string body) { return body; }); };
    const double ratio = Ratio(fetch, [&] { bench.ReadDirectly("SELECT * FROM Port WHERE " + where); });
    Require(TJsonDocument(answer).Root()["Rows"].Size() == 100'000, "the list has 100,000 rows");
    return ratio;
}

double BatchUpdate(TBench& bench)
{
    IRecordStore& orm = bench.Connection().Orm();
    auto ports = orm.RetrieveList<TOrmPort>("SiteID = ? LIMIT 10000", {TBench::cScratchSite});
    Require(ports.size() == 10'000, "there are 10,000 ports to update");

    // Both functions share this count, so neither finds the other's value in place. The base goes
    // first in each round: it writes 9Z01, the connection 9Z02, and after 15 rounds the last is
    // 9Z30.
    int round = 0; // SQLite skips the write of a value that is already there.
    const auto throughConnection = [&] {
        const std::string rack = fmt::format("9Z{:02}", ++round);
        // Building the batch is part of the timed work, as a client has to do it for every update.
        TBatch batch;
        for (TOrmPort& port : ports) {
            port.Rack = rack;
            batch.Update(port, "Rack,EditedBy");
        }
        Require(orm.BatchSend(batch).Status == hsOK, "the batch is applied");
    };
    const auto directly = [&] {
        const TValue rack = fmt::format("9Z{:02}", ++round);
        TTransaction transaction(bench.Database(), TTransaction::tkWrite);
        // The statement is prepared once and serves all 10,000 rows within one transaction, which
        // makes this a low floor. It sets the edit time as well as the two fields that the batch
        // names.
        TStatement update(bench.Database(), "UPDATE Port SET Rack = ?, EditedBy = ?, EditedOn = ? WHERE ID = ?");
        for (const TOrmPort& port : ports) {
            update.Bind(1, rack);
            update.Bind(2, port.EditedBy);
            update.Bind(3, std::time(nullptr));
            update.Bind(4, port.ID);
            update.Step();
        }
        transaction.Commit();
    };
    return Ratio(throughConnection, directly, 15);
}

const TFigure cPortList("server-port-list", 2, PortList);
const TFigure cBatchUpdate("server-batch-update", 3, BatchUpdate);

} // namespace
} // namespace quorrel::bench
