// Loading a site, and what the windows make of it.
#include "bench/bench.h"
#include "editing/site_check.h"
#include "model/text.h"
#include "ui/patch/patch_add_dialog.h"
#include "ui/support/window_test.h"

#include <QApplication>
#include <QTimer>
#include <fmt/format.h>

namespace quorrel::bench {
namespace {

/// The main window, showing one site.
struct TClient {
    // The session is built from the prompts and the configuration, and the window from the
    // session, so the order of the members below matters.
    TClient(TBench& bench, TID siteID) : Session(Prompts, Config, bench.Connection())
    {
        Window.resize(1920, 1080);
        Window.show();
        Window.ShowSite(siteID);
        // Handles the events that showing the window has queued, so that they don't count in the
        // first timed round.
        QApplication::processEvents();
    }

    test::TTestPrompts Prompts;
    TConfig Config;
    TSession Session;
    TVestrum Window{Session};
};

// The object is made once, outside the timing, and each call loads the same site into it again.
// The shared pointer keeps the function copyable, as std::function demands.
std::function<void()> Loading(TBench& bench, TID siteID)
{
    return [data = std::make_shared<TSiteData>(0, siteID, bench.Connection())] { data->LoadData(data->SiteID()); };
}

// The client is set up before the timing starts. A result of 1 means that the work takes as long
// as loading the large site.
double AgainstLoading(TBench& bench, const std::function<void(TClient&)>& work)
{
    TClient client(bench, TBench::cLargeSite);
    return Ratio([&] { work(client); }, Loading(bench, TBench::cLargeSite));
}

double SiteLoad(TBench& bench)
{
    return Ratio(Loading(bench, TBench::cLargeSite), [&] { bench.ReadSiteDirectly(TBench::cLargeSite); });
}

/// What one of the benchmark's own programs prints for the large site.
std::string OutputOf(const std::string& program, TBench& bench)
{
    const test::TCommandResult result =
        test::RunCommand({test::ProgramPath(program), std::to_string(bench.Server().Address().Port),
                          std::to_string(TBench::cLargeSite)});
    Require(result.ExitCode == 0, program + " succeeds");
    return result.Output;
}

double FirstSiteLoad(TBench& bench)
{
    // The program prints microseconds and RatioOfTimed expects milliseconds: 250000 becomes 250.
    // As the program times itself, starting the process and logging in don't count.
    return RatioOfTimed([&] { return std::stod(OutputOf("quorrel-bench-first-load", bench)) / 1000; },
                        [&] { bench.ReadSiteDirectly(TBench::cLargeSite); });
}

double SiteLoadGrowth(TBench& bench)
{
    // The large site has ten times the ports, so time that grows in proportion gives about 10. The
    // limit of 12 leaves little room for faster growth.
    return Ratio(Loading(bench, TBench::cLargeSite), Loading(bench, TBench::cSmallSite));
}

double RefreshAll(TBench& bench)
{
    TClient client(bench, TBench::cLargeSite);
    const auto refresh = [&] {
        client.Window.RefreshAll();
        // Inside the timed work, so that the repainting which the refresh queues counts too.
        QApplication::processEvents();
    };
    return Ratio(refresh, [&] { bench.ReadSiteDirectly(TBench::cLargeSite); });
}

double CableChoice(TBench& bench)
{
    const auto choosing = [](TClient& client) {
        return [cables = test::TListDriver(client.Window, "vstOSPNodes")] {
            // Ending on row 0 makes the choice of row 1 a change again in the next round.
            for (const int row : {1, 2, 3, 0}) {
                cables.Select({row});
                QApplication::processEvents();
            }
        };
    };
    TClient large(bench, TBench::cLargeSite);
    TClient small(bench, TBench::cSmallSite);
    // Cables have 144 fibres on both sites, so only the size of the site around them differs.
    return Ratio(choosing(large), choosing(small));
}

double PortMenu(TBench& bench)
{
    const auto siteWithCable = [&](int fibres) {
        test::TSiteFixture site(bench.Connection().Orm());
        site.AddOspCable(1, fibres);
        return site.SiteID();
    };
    const auto opening = [](TClient& client) {
        return [ports = test::TListDriver(client.Window, "vstOSPPorts")] {
            QMenu* menu = ports.SelectAll().Menu(0);
            Require(menu, "the port menu opens");
            QApplication::processEvents();
            menu->close();
            // The next round has to select all the ports afresh.
            ports.View().clearSelection();
        };
    };
    // 3456 fibres are about ten times 346, so here the cable grows and not the rest of the site.
    TClient large(bench, siteWithCable(3456));
    TClient small(bench, siteWithCable(346));
    return Ratio(opening(large), opening(small));
}

double SiteCheck(TBench& bench)
{
    return AgainstLoading(bench, [](TClient& client) {
        Require(CheckSite(client.Session.Site()).size() == 5, "the check has five sections");
    });
}

double PatchRows(TBench& bench)
{
    return AgainstLoading(bench, [](TClient& client) {
        test::Find<TRecordPage>(client.Window, "ts_Patch").RefreshData();
        // 60% of the 100,000 ports are patched, and each patch joins two: 60,000 / 2 = 30,000.
        Require(test::TListDriver(client.Window, "vstPatch").RowCount() == 30'000, "there are 30,000 patches");
    });
}

double PatchDialog(TBench& bench)
{
    return AgainstLoading(bench, [](TClient& client) {
        // Queued before Execute, because that returns only once the dialog has closed. The timer
        // fires in the dialog's own event loop, where grab() makes it paint and close() lets
        // Execute return.
        QTimer::singleShot(0, [] {
            QApplication::activeModalWidget()->grab();
            QApplication::activeModalWidget()->close();
        });
        TPatch_Add::Execute(client.Session, {&client.Session.Site().ListPorts().front()});
    });
}

/// The client's peak memory in megabytes, after each of ten refreshes. It is measured in a process of its own.
std::vector<double> PeakMemory(TBench& bench)
{
    const std::string output = OutputOf("quorrel-bench-memory", bench);
    std::vector<double> peaks;
    // From units of 1024 bytes to megabytes of a million bytes: 300,000 becomes 307.2.
    for (const std::string_view kilobytes : Split(output, "\n"))
        peaks.push_back(static_cast<double>(ParseInteger(kilobytes).value()) * 1024 / 1e6);
    // MemoryGrowth depends on this count, as it reads the fifth value and the last.
    Require(peaks.size() == 10, "the client refreshes ten times");
    fmt::print("    {:.0f} MB\n", fmt::join(peaks, " "));
    return peaks;
}

double MemoryGrowth(TBench& bench)
{
    const std::vector<double> peaks = PeakMemory(bench);
    // The program goes through five tabs in turn, so by the fifth refresh each has been shown
    // once, and opening a page for the first time no longer adds to the growth. A peak can't fall,
    // so the result is at least 1.
    return peaks.back() / peaks[4];
}

// The number is the highest value that still passes. Figures of one file run in the order of their
// definitions here.
const TFigure cSiteLoad("site-load", 3, SiteLoad);
const TFigure cFirstSiteLoad("site-load-first", 3, FirstSiteLoad);
const TFigure cSiteLoadGrowth("site-load-tenfold", 12, SiteLoadGrowth);
const TFigure cRefreshAll("refresh-all", 4, RefreshAll);
const TFigure cCableChoice("cable-choice-tenfold", 2, CableChoice);
const TFigure cPortMenu("port-menu-tenfold", 12, PortMenu);
const TFigure cSiteCheck("site-check", 1, SiteCheck);
const TFigure cPatchRows("patch-rows", 1, PatchRows);
const TFigure cPatchDialog("patch-dialog", 1, PatchDialog);
// The value is in megabytes and not a ratio, and the limit is too.
const TFigure cPeakMemory("memory-peak-mb", 300, [](TBench& bench) { return PeakMemory(bench).back(); });
const TFigure cMemoryGrowth("memory-growth", 1.05, MemoryGrowth); // From the fifth refresh to the tenth.

} // namespace
} // namespace quorrel::bench
