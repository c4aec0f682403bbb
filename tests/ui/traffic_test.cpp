/*
 * Works the traffic tab through its list, menu and dialogs, and checks the list afterwards.
 * Records that a test starts from are stored before OpenSite, which shows the site as the server
 * has it then.
 */
#include "ui/support/window_test.h"

#include <QListWidget>

namespace quorrel::test {
namespace {

using testing::ElementsAre;

using Traffic = TWindowTest;

TEST_F(Traffic, OnlyUnusedTrafficCanBeDeleted)
{
    const TID cable = Site.AddOspCable(1, 2);
    Site.Patch(Site.Port(cable, 1), Site.Port(cable, 2), Site.AddTraffic("MAIN-WEST OTU 0001", "BANK LINK"));
    OpenSite();
    const TListDriver traffic = List("vstTraffic");
    QWidget& page = Find(*Window, "ts_Traffic");
    InDialog(traffic.Menu(), "&Add", [&](QWidget& dialog) {
        // Ok without a name leaves the dialog open, so the same dialog is filled in next.
        Press(dialog, "btn_Ok");
        EXPECT_THAT(Prompts.Said(), ElementsAre("Must have a traffic name"));
        Fill(dialog, {{"edt_TrafficName", "spare"}, {"edt_CircuitName", "c1"}, {"mmo_Notes", "as typed"}});
        Snapshot(dialog, "traffic-add");
        Press(dialog, "btn_Ok");
    });
    EXPECT_THAT(traffic.Column("Patch Count"), ElementsAre("2", "0"));
    EXPECT_EQ(traffic.Color(0, 8) + traffic.Color(1, 0), "#d9fc8f#ff9797");
    EXPECT_THAT(Items(traffic.Menu()), ElementsAre("&Add", "&Edit", "(&Delete)", "-", "Add Series"));
    Snapshot(*Window, "main-traffic");

    // The text runs from the end of the circuit name "c1" into the notes "as typed", so it is
    // found only across cells.
    Type(page, "edt_Filter", "c1as");
    EXPECT_THAT(traffic.Column("Traffic Name"), ElementsAre("SPARE"));
    EXPECT_EQ(Text(page, "StatusBar1"), "Traffic Records = 2");
    InDialog([&] { traffic.DoubleClick(0); },
             [](QWidget& dialog) {
                 EXPECT_EQ(dialog.windowTitle(), "Edit Traffic (2)");
                 Type(dialog, "edt_TrafficName", "renamed");
                 Press(dialog, "btn_Ok");
             });
    EXPECT_THAT(traffic.Selected("Traffic Name"), ElementsAre("RENAMED"));
    Submit(traffic.Menu(1), "&Delete");
    EXPECT_THAT(Items(traffic.Menu()), ElementsAre("&Add", "(&Edit)", "(&Delete)", "-", "Add Series"));
    EXPECT_EQ(traffic.RowCount(), 1);
}

TEST_F(Traffic, DatesSortByTheWholeStamp)
{
    Site.AddTraffic("AFTER 2038");
    Site.AddTraffic("BEFORE");
    Site.AddTraffic("UNSET");
    // IDs follow the order of the inserts. AFTER 2038 gets 4000000000, which is more than a signed
    // 32-bit number holds (2147483647), and UNSET gets 0, which sorts first and shows as an empty
    // cell.
    Server.ExecuteSql(
        "UPDATE Traffic SET CreatedOn = CASE ID WHEN 1 THEN 4000000000 WHEN 2 THEN 1000000000 ELSE 0 END");
    OpenSite();
    List("vstTraffic").ClickHeader("Created On");
    EXPECT_THAT(List("vstTraffic").Column("Traffic Name"), ElementsAre("UNSET", "BEFORE", "AFTER 2038"));
    EXPECT_EQ(List("vstTraffic").Column("Created On").front(), "");
}

TEST_F(Traffic, ASeriesStoresWhatItsPreviewShows)
{
    OpenSite();
    // This try must store nothing: the list checked below holds only the two names of the next
    // one.
    Submit(List("vstTraffic").Menu(), "Add Series", {{"edt_FirstTraffic", "no number here"}});
    InDialog(List("vstTraffic").Menu(), "Add Series", [](QWidget& dialog) {
        const auto& preview = Find<QListWidget>(dialog, "lstbx_Preview");
        Type(dialog, "edt_FirstTraffic", "main-west");
        // One part is too few, so the preview gives the reason in place of a name.
        EXPECT_EQ(preview.item(0)->text(), "Invlid number of parts in traffic name");
        // The number is padded to four digits and counts up: 9 gives 0009 and 0010.
        Fill(dialog, {{"edt_FirstTraffic", "main-west otu 9"}, {"se_NumEntries", "2"}});
        EXPECT_EQ(preview.count(), 2);
        Snapshot(dialog, "traffic-series");
        Press(dialog, "btn_Ok");
    });
    EXPECT_THAT(List("vstTraffic").Column("Traffic Name"), ElementsAre("MAIN-WEST OTU 0009", "MAIN-WEST OTU 0010"));

    OpenSiteAsReader();
    // A reader gets the dialog too. The refusal comes from the server and ends in a message.
    Submit(List("vstTraffic").Menu(), "Add Series", {{"edt_FirstTraffic", "a b 1"}});
    EXPECT_THAT(Prompts.Said(), ElementsAre("Error adding record"));
}

} // namespace
} // namespace quorrel::test
