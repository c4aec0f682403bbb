/*
 * Tests logging in against a real test server that can be stopped and started. One test runs the
 * login dialog by itself, the next runs the whole client with a configuration file in an empty
 * folder, and both then read the login count from the database. The last test checks that the
 * desktop message box shows markup literally.
 */
#include "ui/application.h"
#include "ui/support/window_test.h"
#include "ui/users/login_dialog.h"

namespace quorrel::test {
namespace {

using testing::ElementsAre;

class Login : public TWindowTest {
protected:
    std::int64_t LoginCount() const { return Admin->Orm().Retrieve<TOrmUsers>(Admin->UserID())->LoginCount; }
};

TEST_F(Login, StaysOpenWhileTheServerIsAwayAndThenCountsOnce)
{
    // With a user name remembered, the dialog starts in the password field. The test below, with
    // no configuration file yet, starts in the user name field.
    Config.LastUser = "somebody";
    Server.Stop();
    TModalResult result = mrCancel;
    InDialog([&] { result = TUsers_Login::Execute(Prompts, Config, Server.Address(), Client); },
             [&](QWidget& dialog) {
                 EXPECT_EQ(dialog.focusWidget(), &Find(dialog, "edt_Password"));
                 Fill(dialog, {{"edt_UserName", TTestServer::cAdminName}, {"edt_Password", TTestServer::cPassword}});
                 EXPECT_EQ(Find<QLineEdit>(dialog, "edt_Password").displayText(), "***********");
                 Snapshot(dialog, "login");
                 Press(dialog, "btn_Ok");
                 // The failed attempt gives one message and leaves the dialog open with its
                 // entries, so the second press needs no typing.
                 EXPECT_EQ(Prompts.Said().size(), 1u);
                 Server.Start();
                 Press(dialog, "btn_Ok");
             });
    EXPECT_EQ(result, mrOK);
    EXPECT_EQ(Config.LastUser, "admin");
    // The attempt made while the server was away must not count.
    EXPECT_EQ(LoginCount(), 1);
}

TEST_F(Login, ARefusedOrCancelledOneEndsTheProgramAndSavesNothing)
{
    const TTempDir dir;
    for (const char* button : {"btn_Ok", "btn_Cancel"}) {
        const bool closed =
            InDialog([&] { RunClient(Prompts, Server.Address(), dir / cConfigFile); },
                     [&](QWidget& dialog) {
                         EXPECT_EQ(dialog.focusWidget(), &Find(dialog, "edt_UserName"));
                         Fill(dialog, {{"edt_UserName", TTestServer::cAdminName}, {"edt_Password", "a guess"}});
                         Press(dialog, button);
                     });
        EXPECT_TRUE(closed);
    }
    // Both passes share this list: OK with the wrong password gives the message, and Cancel adds
    // none although the same password was entered.
    EXPECT_THAT(Prompts.Said(), ElementsAre("Invalid Username or Password"));
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
    EXPECT_EQ(LoginCount(), 0);
}

TEST(DesktopPrompts, ShowMarkupAsTyped)
{
    TDesktopPrompts prompts;
    InDialog([&] { prompts.ShowMessage("<b>R&D</b> was refused", "<i>because</i>"); },
             [](QWidget& box) {
                 // A QLabel left to detect the format itself would take these texts for rich text
                 // and hide the tags.
                 for (const QLabel* label : box.findChildren<QLabel*>())
                     EXPECT_EQ(label->textFormat(), Qt::PlainText);
                 Snapshot(box, "message");
             });
}

} // namespace
} // namespace quorrel::test
