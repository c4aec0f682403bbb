// quorrel-bench-memory PORT SITE is the client's main window and nothing else. It refreshes the site ten times, and
// prints the peak of its resident memory, in kilobytes, after each.
#include "support/test_server.h"
#include "ui/main_window.h"

#include <QApplication>

#include <fstream>
#include <iostream>

namespace {

long PeakKilobytes()
{
    std::ifstream status("/proc/self/status");
    long kilobytes = 0;
    for (std::string word; status >> word;) {
        if (word == "VmHWM:")
            status >> kilobytes;
    }
    return kilobytes;
}

} // namespace

int main(int argc, char* argv[])
{
    using namespace quorrel;
    using test::TTestServer;

    if (argc != 3)
        return EXIT_FAILURE;
    const QApplication application(argc, argv);
    const auto client = ConnectDB({"127.0.0.1", std::stoi(argv[1])}, TTestServer::cAdminName, TTestServer::cPassword);
    TDesktopPrompts prompts;
    TConfig config;
    TSession session(prompts, config, *client);
    TVestrum window(session);
    window.resize(1920, 1080);
    window.show();
    window.ShowSite(std::stoll(argv[2]));

    auto* tabs = window.findChild<QTabWidget*>("PageControl1");
    for (int refresh = 0; refresh < 10; ++refresh) {
        tabs->setCurrentIndex(refresh % 5);
        window.RefreshAll();
        QApplication::processEvents();
        std::cout << PeakKilobytes() << '\n';
    }
    return EXIT_SUCCESS;
}
