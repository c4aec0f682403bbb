/*
 * Answers the prompts of the windows under test and builds the main window on top of a server
 * connection and a session. A question without a handler fails the test but still gets an answer
 * that means no.
 */
#include "ui/support/window_test.h"

#include <QTest>

#include <utility>

namespace quorrel::test {

TTestPrompts::~TTestPrompts()
{
    EXPECT_THAT(FSaid, testing::IsEmpty()) << "The test did not expect these messages";
}

TStrings TTestPrompts::Said()
{
    // Empties the list as well, so the destructor sees just what no test has read.
    return std::exchange(FSaid, {});
}

std::optional<TSaveChoice> TTestPrompts::AskSaveFile(const QString&, const QStringList& filters,
                                                     const TSaveChoice& initial)
{
    EXPECT_TRUE(OnSaveFile) << "The test did not expect the file dialog";
    return OnSaveFile ? OnSaveFile(filters, initial) : std::nullopt;
}

bool TTestPrompts::AskPrinter(QPrinter& printer)
{
    EXPECT_TRUE(OnPrinter) << "The test did not expect the print dialog";
    return OnPrinter && OnPrinter(printer);
}

void TWindowTest::LogIn(const std::string& userName)
{
    // The window was built on the session that is replaced below, so it goes first.
    Window.reset();
    Client = Server.Connect(userName);
    Session = std::make_unique<TSession>(Prompts, Config, *Client);
    Window = std::make_unique<TVestrum>(*Session);
    Window->showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
}

void TWindowTest::OpenSite(const std::string& userName)
{
    LogIn(userName);
    Window->ShowSite(Site.SiteID());
}

void TWindowTest::OpenSiteAsReader()
{
    Server.AddUser("reader", cRoleReader);
    OpenSite("reader");
}

} // namespace quorrel::test
