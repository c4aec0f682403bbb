// What the user meets when a colleague has changed the site since it was loaded.
#include "ui/support/window_test.h"

namespace quorrel::test {
namespace {

using testing::ElementsAre;

constexpr const char* cConflict = "Someone else has changed these records. Nothing was saved.";

class Colleague : public TWindowTest {
protected:
    // Goes straight to the database, so a window that is already open does not know of the patch
    // until it loads the site again.
    void PatchFirstPorts() { Site.Patch(Site.Port(Cable, 1), Site.Port(System, 1), Traffic); }

    // Initialised in this order once the base fixture stands, so every test begins with two
    // fibres, two system ports and one traffic entry.
    const TID Cable = Site.AddOspCable(1, 2);
    const TID System = Site.AddSystem("mux", 2);
    const TID Traffic = Site.AddTraffic("SPARE");
};

TEST_F(Colleague, ANewPatchIsNotLostAndIsThenShown)
{
    const std::pair<const char*, const char*> cases[] = {
        {"vstSYSPorts", "Delete Port/s"}, {"vstTraffic", "&Delete"}, {"vstOSPNodes", "Delete Optic Cable"}};
    for (const auto& [list, item] : cases) {
        SCOPED_TRACE(item);
        // Clears the patch that the round before left behind. It must come before OpenSite(), or
        // the window would load that patch and have nothing to be surprised by.
        Server.ExecuteSql("UPDATE Port SET PatchedToID = 0, TrafficID = 0");
        OpenSite();
        // The patch is made while the confirmation is already open, so OK acts on data older than
        // the database.
        EXPECT_TRUE(InDialog(List(list).Menu(0), item, [&](QWidget& dialog) {
            PatchFirstPorts();
            Press(dialog, "btn_Ok");
        }));
        EXPECT_THAT(Prompts.Said(), ElementsAre(cConflict));
        EXPECT_THAT(List("vstPatch").Column("Traffic Name"), ElementsAre("SPARE"));
    }
}

TEST_F(Colleague, ANoteOrARackIsNoConflict)
{
    PatchFirstPorts();
    OpenSite();
    Server.ExecuteSql("UPDATE Port SET Notes = 'bent', Rack = '9Z'");
    Submit(List("vstOSPPorts").Select({0, 1}).Menu(), "Patch Swap");
    // The swap carries the traffic from fibre 1 to fibre 2. The note and rack come out as the
    // colleague left them, so the swap did not write back the older values the window had loaded.
    const TOrmPort port = Site.Port(Cable, 2);
    EXPECT_EQ(std::tie(port.TrafficID, port.Notes, port.Rack), std::tuple(Traffic, "bent", "9Z"));
}

TEST_F(Colleague, WhetherACableHasPatchesIsAskedOfTheServer)
{
    OpenSite();
    PatchFirstPorts();
    Choose(List("vstOSPNodes").Menu(0), "Delete Optic Cable");
    EXPECT_THAT(Prompts.Said(), ElementsAre("Some ports have patches - Please delete the patches first"));
    EXPECT_EQ(List("vstPatch").RowCount(), 1);

    // Now the window is behind in the other direction: it still lists one patch while the database
    // has none, and the deletion must go through. The two ports left are those of the system.
    Server.ExecuteSql("UPDATE Port SET PatchedToID = 0, TrafficID = 0");
    Submit(List("vstOSPNodes").Menu(0), "Delete Optic Cable");
    EXPECT_EQ(Site.Load().ListPorts().size(), 2u);
}

TEST_F(Colleague, NothingIsDoneToADeletedSystem)
{
    // With the fixture's system gone, row 0 of the system lists is the one each round adds, and
    // the two ports counted at the end are the cable's fibres.
    ASSERT_TRUE(Admin->NodeService().Delete(System));
    const std::pair<const char*, const char*> cases[] = {{"vstSYSPorts", "Add Ports/s"},
                                                         {"vstSYSPorts", "Add Splitter Ports"},
                                                         {"vstSYSPorts", "Rack"},
                                                         {"vstSYSNodes", "Edit System"},
                                                         {"vstSYSNodes", "Delete System"}};
    for (const auto& [list, item] : cases) {
        SCOPED_TRACE(item);
        const TID system = Site.AddSystem("gone", 1);
        OpenSite();
        ASSERT_TRUE(Admin->NodeService().Delete(system));
        Submit(List(list).Menu(0), item);
        EXPECT_THAT(Prompts.Said(), ElementsAre(cConflict));
        EXPECT_EQ(List("vstSYSNodes").RowCount(), 0);
        EXPECT_EQ(Session->Site().ListPorts().size(), 2u);
    }
}

TEST_F(Colleague, ARenamedSiteShowsItsNameAndADeletedOneTakesNothingMore)
{
    OpenSite();
    Server.ExecuteSql("UPDATE Site SET SiteName = 'Central'");
    Trigger(*Window, "act_SiteRefresh");
    EXPECT_EQ(Text(*Window, "lbl_Site"), "MAIN -  Central");

    Server.ExecuteSql("DELETE FROM Site");
    Submit(List("vstTraffic").Menu(), "&Add", {{"edt_TrafficName", "NEW"}});
    // The refused addition comes first, then the reload that follows it finds no site. The window
    // falls back to having none selected, and the one traffic entry left is the fixture's.
    EXPECT_THAT(Prompts.Said(), ElementsAre(cConflict, "SiteData - Error retrieving site record"));
    EXPECT_EQ(Prompts.LastDetail, "The site has been deleted.");
    EXPECT_EQ(Text(*Window, "lbl_Site"), "SELECT SITE");
    EXPECT_EQ(List("vstOSPPorts").RowCount(), 0);
    EXPECT_EQ(Admin->Orm().RetrieveList<TOrmTraffic>().size(), 1u);
}

} // namespace
} // namespace quorrel::test
