/*
 * Tests the main window: which site it shows, how its lists and buttons follow that site, and what
 * a refresh, an absent server or the user's role changes. A test first puts records into the
 * database through Site or Admin, then opens the window with LogIn or OpenSite, and reads the
 * lists back. Records added after that show up only once the window refreshes. Messages are
 * collected in Prompts, and Said() has to start afresh at each call, since loops expect one
 * message per pass.
 */
#include "ui/support/window_test.h"

#include <QTest>

namespace quorrel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class MainWindow : public TWindowTest {
protected:
    /// Refresh, check, generate and export, as 1 or 0.
    std::string ButtonStates() const
    {
        // One digit per action in the order of the list, so "1110" means that only the export is
        // disabled.
        std::string states;
        for (const char* name : {"act_SiteRefresh", "act_SiteErrorCheck", "act_GenerateRecords", "act_ExportRecords"})
            states += Find<QAction>(*Window, name).isEnabled() ? '1' : '0';
        return states;
    }

    bool InSiteSelection(const TScript& script)
    {
        return InDialog([this] { Trigger(*Window, "act_SiteSelect"); }, script);
    }

    void SelectSite(const QString& filter)
    {
        // Ticking the box comes first because a site without cables, such as BARE, has to be in
        // the list before the filter can find it.
        EXPECT_TRUE(InSiteSelection([&](QWidget& dialog) {
            Press(dialog, "cbx_SiteFilter");
            Type(dialog, "edt_Filter", filter);
            // Return in the filter field accepts the site that the filter left, without a press on
            // OK.
            QTest::keyClick(&Find(dialog, "edt_Filter"), Qt::Key_Return);
        }));
    }
};

TEST_F(MainWindow, FollowsTheSelectedSite)
{
    Site.AddOspCable(1, 4);
    // Has traffic but no cables or systems. The name holds markup, a format specifier and a letter
    // outside ASCII, which must all reach the label unchanged.
    TSiteFixture(Admin->Orm(), "BARE", "<b>R&D</b> %s é").AddTraffic("AAAA-BBBB OTU 0001");
    LogIn();
    EXPECT_EQ(Text(*Window, "lbl_Site"), "SELECT SITE");
    EXPECT_EQ(ButtonStates(), "0000");
    Snapshot(*Window, "main-no-site");

    SelectSite("main");
    EXPECT_EQ(Text(*Window, "lbl_Site"), "MAIN -  Main Exchange");
    EXPECT_EQ(ButtonStates(), "1110");
    EXPECT_EQ(List("vstOSPPorts").RowCount(), 4);

    SelectSite("bare");
    EXPECT_EQ(Text(*Window, "lbl_Site"), "BARE -  <b>R&D</b> %s é");
    EXPECT_EQ(Find<QLabel>(*Window, "lbl_Site").textFormat(), Qt::PlainText);
    // The site is selected, yet without any nodes there is nothing to check or generate, so the
    // buttons are as they were with no site.
    EXPECT_EQ(ButtonStates(), "0000");
    EXPECT_EQ(List("vstOSPNodes").RowCount() + List("vstOSPPorts").RowCount(), 0);
    EXPECT_EQ(List("vstTraffic").RowCount(), 1);
}

TEST_F(MainWindow, SiteSelectionListsSortsAndFilters)
{
    Site.AddOspCable(1, 4);
    TSiteFixture(Admin->Orm(), "east", "East Hill");
    TSiteFixture(Admin->Orm(), "BAY", "Bay Road");
    LogIn();

    const bool closed = InSiteSelection([this](QWidget& dialog) {
        const TListDriver sites(dialog, "VST");
        EXPECT_EQ(dialog.focusWidget(), &Find(dialog, "edt_Filter"));
        EXPECT_THAT(sites.Selected("STAC"), ElementsAre("MAIN"));
        Press(dialog, "cbx_SiteFilter");
        // Capitals sort before small letters here. An order that ignored case would put "east"
        // second.
        EXPECT_THAT(sites.Column("STAC"), ElementsAre("BAY", "MAIN", "east"));
        Snapshot(dialog, "site-select");
        sites.ClickHeader("ID");
        // The first click sorts by ID upwards, and the click with Ctrl held turns the order round.
        sites.ClickHeader("ID", Qt::ControlModifier);
        EXPECT_THAT(sites.Column("ID"), ElementsAre("3", "2", "1"));

        Type(dialog, "edt_Filter", "hill");
        // The status bar counts the sites in the list, not the rows that the filter leaves.
        EXPECT_EQ(Text(dialog, "StatusBar1"), "Sites = 3");
        Press(dialog, "cbx_SiteFilter");
        // Unticking the box brings back the shorter list, which lacks East Hill, the only name
        // with "hill" in it.
        EXPECT_EQ(sites.RowCount(), 0) << "the filter applies to the new list";
        Press(dialog, "btn_Ok");
        EXPECT_THAT(Prompts.Said(), ElementsAre("Please select a site"));
        Press(dialog, "btn_FilterClear");
        EXPECT_THAT(sites.Selected("STAC"), ElementsAre("MAIN"));
    });
    // The script ends with the dialog still open, so no site was chosen and the label must not
    // change.
    EXPECT_FALSE(closed);
    EXPECT_EQ(Text(*Window, "lbl_Site"), "SELECT SITE");
}

TEST_F(MainWindow, KeepsWhatItShowsWhileTheServerIsAway)
{
    Site.AddOspCable(1, 4);
    OpenSite();
    // Saved after the window loaded its lists. A refresh that works would show it, so the lists
    // reveal whether the old data was kept.
    Site.AddOspCable(2, 4);
    Server.Stop();
    for (const char* action : {"act_SiteRefresh", "act_SiteSelect"}) {
        Trigger(*Window, action);
        EXPECT_THAT(Prompts.Said(), SizeIs(1)) << action;
    }
    EXPECT_EQ(List("vstOSPPorts").RowCount(), 4);

    Server.Start();
    Trigger(*Window, "act_SiteRefresh");
    EXPECT_THAT(List("vstOSPNodes").Column("No"), ElementsAre("1", "2"));
}

TEST_F(MainWindow, RefreshKeepsTheSelectedRowWhileItExists)
{
    Site.AddOspCable(1, 4);
    const TID second = Site.AddOspCable(2, 6);
    OpenSite();
    const TListDriver cables = List("vstOSPNodes");
    EXPECT_THAT(cables.Selected("No"), ElementsAre("1"));

    cables.Select({1});
    Trigger(*Window, "act_SiteRefresh");
    EXPECT_THAT(cables.Selected("No"), ElementsAre("2"));
    // The port list follows the selected cable: 6 ports belong to the second, 4 to the first.
    EXPECT_EQ(List("vstOSPPorts").RowCount(), 6);

    // Deleted behind the window's back. The refresh must then select nothing rather than fall back
    // to the first cable.
    ASSERT_TRUE(Admin->NodeService().Delete(second));
    Trigger(*Window, "act_SiteRefresh");
    EXPECT_THAT(cables.Selected("No"), IsEmpty());
    EXPECT_EQ(List("vstOSPPorts").RowCount(), 0);
}

TEST_F(MainWindow, AddsNothingWithoutASite)
{
    LogIn();
    // Menu items are found by their full text, with the mnemonic's ampersand where there is one.
    const std::pair<const char*, const char*> items[] = {
        {"vstOSPNodes", "Add Optic Cable"}, {"vstIFCNodes", "Add IFC Cable"},
        {"vstSYSNodes", "Add System"},      {"vstTraffic", "&Add"},
        {"vstTraffic", "Add Series"},
    };
    for (const auto& [list, item] : items) {
        Choose(List(list).Menu(), item);
        EXPECT_THAT(Prompts.Said(), ElementsAre("Please select a site")) << item;
    }
}

TEST_F(MainWindow, ShowsTheAdminMenuToThatExactRole)
{
    LogIn();
    EXPECT_TRUE(Find<QMenu>(*Window, "mnu_Admin").menuAction()->isVisible());
    // The role's name in small letters is not enough for the menu to show.
    Server.AddUser("jo", "admin");
    LogIn("jo");
    EXPECT_FALSE(Find<QMenu>(*Window, "mnu_Admin").menuAction()->isVisible());
}

TEST_F(MainWindow, OpensASecondTimeInFront)
{
    LogIn();
    // Runs on the session of the window that is already open, so no second login takes place.
    InDialog([this] { TVestrum::Execute(*Session); },
             [](QWidget& second) { EXPECT_EQ(second.windowTitle(), "Site Fibre Records (Logged in as admin)"); });
}

} // namespace
} // namespace quorrel::test
