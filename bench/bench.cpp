/*
 * Builds the data that the figures measure and supplies the timing that they share. The TBench
 * constructor fills a server's database with sample sites, and its direct reads give a base that
 * bypasses the server. A figure times its work against such a base through Ratio or RatioOfTimed,
 * and calls Require to turn a wrong result into an exception. TFigure objects enter themselves in
 * one list as they are constructed.
 */
#include "bench/bench.h"

#include "bench/sample_site.h"
#include "server/schema.h"
#include "server/sqlite_store.h"

#include <fmt/format.h>

#include <chrono>

namespace quorrel::bench {
namespace {

double Milliseconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

TBench::TBench() : FConnection(FServer.Connect()), FDatabase(OpenDatabase(FServer.Database()))
{
    TSqliteStore store(FServer.Database());
    // Sites 1 to 5 get size 10, which is 100,000 ports each, and site 6 gets size 1. The site
    // constants in the header rely on these IDs.
    for (TID site = 1; site <= cSmallSite; ++site)
        Require(AddSampleSite(store, site == cSmallSite ? 1 : 10) == site, "the sites have the expected IDs");
}

void TBench::ReadDirectly(const std::string& sql)
{
    TStatement rows(FDatabase, sql);
    const int columns = rows.ColumnCount();
    std::vector<int> types; // Asked once: the server knows them from the table.
    while (rows.Step()) {
        // Fills up on the first row only, and before any cell of it is read, since reading a cell
        // can convert it.
        while (std::ssize(types) < columns)
            types.push_back(sqlite3_column_type(rows.Handle(), static_cast<int>(types.size())));
        for (int column = 0; column < columns; ++column) {
            const int type = types[column];
            if (type == SQLITE_TEXT)
                rows.Text(column);
            else if (type == SQLITE_FLOAT)
                rows.Real(column);
            else
                rows.Integer(column);
        }
    }
}

void TBench::ReadSiteDirectly(TID siteID)
{
    ReadDirectly(fmt::format("SELECT * FROM Traffic WHERE SiteID = {}", siteID));
    ReadDirectly(fmt::format(
        "SELECT TrafficID, COUNT(*) AS PatchCount FROM Port WHERE SiteID={} AND TrafficID>0 GROUP BY TrafficID",
        siteID));
    ReadDirectly(fmt::format("SELECT * FROM Node WHERE SiteID = {}", siteID));
    ReadDirectly(fmt::format("SELECT * FROM Port WHERE SiteID = {} ORDER BY NodeID, SubShelf, PortNo", siteID));
}

double Ratio(const std::function<void()>& work, const std::function<void()>& base, int rounds)
{
    return RatioOfTimed([&work] { return Milliseconds(work); }, base, rounds);
}

double RatioOfTimed(const std::function<double()>& timedWork, const std::function<void()>& base, int rounds)
{
    double bestWork = std::numeric_limits<double>::infinity();
    double bestBase = bestWork;
    for (int round = 0; round < rounds; ++round) {
        // Taking turns lets a slow spell of the machine hit both sides. The two minima may come
        // from different rounds: work of 6 and 5 ms against 2 and 3 ms gives 5 / 2 = 2.5.
        bestBase = std::min(bestBase, Milliseconds(base));
        bestWork = std::min(bestWork, timedWork());
    }
    fmt::print("    {:.2f} ms against {:.2f} ms\n", bestWork, bestBase);
    return bestWork / bestBase;
}

void Require(bool condition, const std::string& what)
{
    if (!condition)
        throw std::runtime_error("Expected that " + what);
}

TFigure::TFigure(std::string name, double limit, std::function<double(TBench&)> measure)
    : Name(std::move(name)), Limit(limit), Measure(std::move(measure))
{
    All().push_back(this);
}

std::vector<const TFigure*>& TFigure::All()
{
    // A local static exists from the first call on, so figures in any source file can register
    // whatever the order of initialization.
    static std::vector<const TFigure*> figures;
    return figures;
}

} // namespace quorrel::bench
