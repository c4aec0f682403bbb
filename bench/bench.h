// The benchmark's frame. A figure is a ratio of two times from the same run, so that it holds on any machine.
//
//     const TFigure cPortList("port-list", 2, [](TBench& bench) { return Ratio(work, floor); });
#pragma once

#include "server/sqlite.h"
#include "support/test_server.h"

namespace quorrel::bench {

/// What the figures share: a running server with five large sites and a small one. Qt runs offscreen.
class TBench {
public:
    /// 100,000 ports; sample_site.h has the details. Figures leave it and the small site as they are.
    static constexpr TID cLargeSite = 3;
    /// A tenth of the large one.
    static constexpr TID cSmallSite = 6;
    /// Another large site, for figures that write.
    static constexpr TID cScratchSite = 1;

    TBench();

    test::TTestServer& Server() { return FServer; }
    IConnection& Connection() { return *FConnection; }
    /// The server's file, opened directly and with the server's settings.
    TDatabase& Database() { return FDatabase; }

    /// The floor of a read: runs the statement directly on SQLite and reads every cell.
    void ReadDirectly(const std::string& sql);
    /// The floor of loading a site: its traffic, the traffic's use, its nodes and its ports.
    void ReadSiteDirectly(TID siteID);

private:
    test::TTestServer FServer;
    std::unique_ptr<IConnection> FConnection;
    TDatabase FDatabase;
};

/// How many times as long `work` takes as `base`. They run in turns, and the best time of each counts.
double Ratio(const std::function<void()>& work, const std::function<void()>& base, int rounds = 9);
/// The same for work that gives its own time, in milliseconds.
double RatioOfTimed(const std::function<double()>& timedWork, const std::function<void()>& base, int rounds = 9);

/// Fails the figure: the time of work that went wrong means nothing.
void Require(bool condition, const std::string& what);

/// Defining one at namespace scope enters it into the benchmark.
struct TFigure {
    TFigure(std::string name, double limit, std::function<double(TBench&)> measure);
    TFigure(const TFigure&) = delete;
    TFigure& operator=(const TFigure&) = delete;

    static std::vector<const TFigure*>& All();

    std::string Name;
    double Limit;
    std::function<double(TBench&)> Measure;
};

} // namespace quorrel::bench
