// The fixture of the window tests: a real server with one site, and the main window of a logged-in user.
#pragma once

#include "support/site_fixture.h"
#include "support/test_server.h"
#include "ui/main_window.h"
#include "ui/support/list_driver.h"

#include <gmock/gmock.h>

namespace quorrel::test {

/// Records what is said. A test fails when it leaves a message unread, or meets a question that it has no answer for.
class TTestPrompts : public IPrompts {
public:
    ~TTestPrompts() override;

    /// The messages and errors since the last call.
    TStrings Said();
    std::string LastDetail;

    std::function<std::optional<TSaveChoice>(const QStringList& filters, const TSaveChoice& initial)> OnSaveFile;
    std::function<bool(QPrinter&)> OnPrinter;

    void ShowMessage(const QString& text, const QString& detail) override
    {
        FSaid.push_back(text.toStdString());
        LastDetail = detail.toStdString();
    }
    void ShowInfo(const QString& text) override { ShowMessage(text, {}); }
    void ShowError(const QString& text) override { ShowMessage(text, {}); }
    std::optional<TSaveChoice> AskSaveFile(const QString& title, const QStringList& filters,
                                           const TSaveChoice& initial) override;
    bool AskPrinter(QPrinter& printer) override;

private:
    TStrings FSaid;
};

class TWindowTest : public testing::Test {
protected:
    /// Logs in and shows the main window, without a site.
    void LogIn(const std::string& userName = TTestServer::cAdminName);
    /// The same, and shows Site as the server has it now.
    void OpenSite(const std::string& userName = TTestServer::cAdminName);
    /// The same as a user of role "Reader", whose every write the server refuses.
    void OpenSiteAsReader();

    TListDriver List(const QString& name) const { return {*Window, name}; }

    TTestServer Server;
    const std::unique_ptr<IConnection> Admin = Server.Connect(); ///< The test's own connection.
    TSiteFixture Site{Admin->Orm()};

    TTestPrompts Prompts;
    TConfig Config;
    std::unique_ptr<IConnection> Client;
    std::unique_ptr<TSession> Session;
    std::unique_ptr<TVestrum> Window;
};

} // namespace quorrel::test
