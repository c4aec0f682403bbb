#include "client/config.h"
#include "ui/application.h"
#include "ui/widgets/controls.h"

#include <QApplication>

#include <csignal>

int main(int argc, char* argv[])
{
    using namespace quorrel;

    std::signal(SIGXFSZ, SIG_IGN); // A limit on file sizes is a full disk like any other.

    const QApplication application(argc, argv);
    QApplication::setApplicationName("Quorrel");
    QApplication::setDesktopFileName("quorrel");
    QApplication::setWindowIcon(Icon("quorrel"));

    TDesktopPrompts prompts;
    int exitCode = EXIT_FAILURE;
    prompts.Guard([&] {
        RunClient(prompts, TServerAddress::Default(), cConfigFile);
        exitCode = EXIT_SUCCESS;
    });
    return exitCode;
}
