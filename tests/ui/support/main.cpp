/*
 * Runs the UI tests without a display. The environment is set before the application object is
 * built, since Qt reads it at that moment, and googletest then runs the tests.
 */
#include "support/files.h"

#include <QApplication>
#include <gmock/gmock.h>

namespace {

/// The off-screen platform complains about every window that it is given.
void LogUnlessOffscreenNoise(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (!message.startsWith("This plugin does not support") && !message.contains("XDG_RUNTIME_DIR"))
        std::cerr << message.toStdString() << '\n';
}

} // namespace

int main(int argc, char* argv[])
{
    testing::InitGoogleMock(&argc, argv);
    const std::string screen = quorrel::test::SourcePath("tests/ui/support/screen.json");
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screen).c_str(), 1);
    setenv("LC_ALL", "C.UTF-8", 1);

    // In place before the application, so messages from its start-up are filtered too.
    qInstallMessageHandler(LogUnlessOffscreenNoise);
    const QApplication application(argc, argv);
    QApplication::setApplicationName("Quorrel");
    return RUN_ALL_TESTS();
}
