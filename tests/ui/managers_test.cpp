/*
 * Tests the site and user managers, which the main window opens as dialogs and which open edit
 * dialogs of their own. The scripts nest in the same way: In triggers an action on a window and
 * runs the inner script on the dialog that appears, so code after an inner call sees the manager
 * once that dialog is gone. Lists are read back through TListDriver and the rows compared as text.
 */
#include "ui/support/window_test.h"

namespace quorrel::test {
namespace {

using testing::ElementsAre;

class Managers : public TWindowTest {
protected:
    /// Opens the dialog of one of the window's actions.
    static bool In(QWidget& window, const QString& action, const TScript& script)
    {
        return InDialog([&] { Trigger(window, action); }, script);
    }
};

TEST_F(Managers, AddEditAndDeleteASite)
{
    // Belongs to the site that is deleted below, and must outlive it.
    const TID cable = Site.AddOspCable(1, 4);
    LogIn();
    In(*Window, "act_SiteManager", [&](QWidget& manager) {
        const TListDriver sites(manager, "vstSites");
        Trigger(manager, "act_Edit"); // Nothing is selected, so nothing opens.
        In(manager, "act_Add", [&](QWidget& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "New Site");
            Press(dialog, "btn_Ok");
            EXPECT_THAT(Prompts.Said(), ElementsAre("Site STAC must have a value"));
            // The STAC is typed in small letters and stored in capitals. The markup characters,
            // the line break and the no-break space at the end must come back unchanged.
            Fill(dialog,
                 {{"edt_SiteStac", "east"}, {"edt_SiteName", "Öst & <Hill>"}, {"mmo_Notes", "two\nlines\u00A0"}});
            Snapshot(dialog, "site-add");
            Press(dialog, "btn_Ok");
        });
        EXPECT_THAT(sites.Column("STAC"), ElementsAre("EAST", "MAIN"));
        EXPECT_THAT(sites.Column("Notes"), ElementsAre("two\nlines\u00A0", ""));
        EXPECT_EQ(Text(manager, "StatusBar1"), "Sites = 2");

        // The list is sorted by STAC, so the new EAST took row 0 and moved MAIN, which has ID 1,
        // to row 1.
        InDialog([&] { sites.DoubleClick(1); },
                 [](QWidget& dialog) {
                     EXPECT_EQ(dialog.windowTitle().toStdString() + Text(dialog, "btn_Ok"), "Edit Site (1)Update");
                     Type(dialog, "edt_SiteName", "Renamed");
                     Press(dialog, "btn_Ok");
                 });
        EXPECT_THAT(sites.Column("Site Name"), ElementsAre("Öst & <Hill>", "Renamed"));
        // The two names are joined: "fixture" created the row and "admin" edited it. The edit must
        // not overwrite the creator.
        EXPECT_EQ(sites.Selected("Created By").at(0) + sites.Selected("Edited By").at(0), "fixtureadmin");
        Snapshot(manager, "site-manager");
        // A click with Ctrl on a selected row would normally deselect it. The deletion below
        // relies on MAIN still being selected.
        sites.Click(sites.Index(1), Qt::ControlModifier);
        EXPECT_THAT(sites.Selected("STAC"), ElementsAre("MAIN")) << "a row stays selected";

        In(manager, "act_Delete", [](QWidget& dialog) {
            // The dialog for deleting shows the record with its fields locked, and OK confirms.
            EXPECT_FALSE(Find(dialog, "edt_SiteStac").isEnabled());
            Press(dialog, "btn_Ok");
        });
        EXPECT_THAT(sites.Column("STAC"), ElementsAre("EAST"));
    });
    EXPECT_TRUE(Admin->Orm().Retrieve<TOrmNode>(cable)) << "only the site's own row goes";
}

TEST_F(Managers, ARefusedEditLeavesTheListAsItWas)
{
    OpenSiteAsReader();
    In(*Window, "act_SiteManager", [&](QWidget& manager) {
        const TListDriver sites(manager, "vstSites");
        sites.Select({0});
        // False because the dialog stays open when the server refuses the change, so the entry is
        // not lost.
        EXPECT_FALSE(In(manager, "act_Edit", [](QWidget& dialog) {
            Type(dialog, "edt_SiteName", "Unsaved");
            Press(dialog, "btn_Ok");
        }));
        EXPECT_THAT(Prompts.Said(), ElementsAre("Error updating record"));
        EXPECT_THAT(sites.Column("Site Name"), ElementsAre("Main Exchange"));

        Server.Stop();
        Trigger(manager, "act_Refresh");
        EXPECT_EQ(Prompts.Said().size(), 1u);
        // Unlike the main window, the manager ends up with an empty list when a refresh fails.
        EXPECT_EQ(Text(manager, "StatusBar1"), "Sites = 0");
    });
}

TEST_F(Managers, EditingAUserKeepsWhatTheDialogDoesNotEdit)
{
    const TID jo = Server.AddUser("jo", "Auditor");
    LogIn();
    In(*Window, "act_UserManager", [&](QWidget& manager) {
        const TListDriver users(manager, "vstUsers");
        // Changes the row after the manager has opened. Saving the dialog must leave the 7 alone
        // and not write back an older count.
        Server.ExecuteSql("UPDATE Users SET LoginCount = 7 WHERE UName = 'jo'");
        users.Select({1});
        In(manager, "act_Edit", [&](QWidget& dialog) {
            EXPECT_EQ(dialog.windowTitle(), QString("Edit Users (%1)").arg(jo));
            Type(dialog, "edt_UserName", "");
            Press(dialog, "btn_Ok");
            // The empty name is caught before anything is saved, and the dialog stays open for the
            // correction.
            EXPECT_THAT(Prompts.Said(), ElementsAre("Must have a Users name"));
            Fill(dialog, {{"edt_UserName", "jo"}, {"edt_FullName", "Jo Bloggs"}});
            Snapshot(dialog, "user-edit");
            Press(dialog, "btn_Ok");
        });
        // Role and login count are as before, the full name is new, and the time of the edit is
        // matched by its shape only.
        EXPECT_THAT(users.Row(1), ElementsAre("2", "jo", "Jo Bloggs", "Auditor", "0", "7", "", testing::_, testing::_,
                                              testing::MatchesRegex("20..-..-.. ..:.."), "admin"));
        Snapshot(manager, "user-manager");
        Type(manager, "edt_Filter", "bloggs");
        EXPECT_THAT(users.Column("User Name"), ElementsAre("jo"));
        // The filter ignores case and finds the full name. The count still covers both users.
        EXPECT_EQ(Text(manager, "StatusBar1"), "Users = 2");
    });
    // Editing the other fields must not reset or blank the password, which the dialog does not
    // show.
    EXPECT_NE(Server.Connect("jo"), nullptr) << "the password is as it was";
}

} // namespace
} // namespace quorrel::test
