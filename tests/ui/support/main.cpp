#include "support/files.h"

#include <QApplication>
#include <gmock/gmock.h>

int main(int argc, char* argv[])
{
    testing::InitGoogleMock(&argc, argv);
    const std::string screen = quorrel::test::SourcePath("tests/ui/support/screen.json");
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screen).c_str(), 1);
    setenv("QT_LOGGING_RULES", "qt.qpa.*=false", 0);
    setenv("LC_ALL", "C.UTF-8", 1);

    const QApplication application(argc, argv);
    QApplication::setApplicationName("Quorrel");
    return RUN_ALL_TESTS();
}
