/*
 * Checks what the OSP, IFC and SYS pages show and which menu items they offer, working the real
 * window through list drivers. The fixture stores one small site, and a test adds to it or alters
 * it with SQL before OpenSite, so that the window loads the finished data. Lists are then read
 * cell by cell, menus through Items or Choose, and messages through Prompts.Said(). Expected rows
 * contain literal record IDs, so the order in which the fixture and the tests create records is
 * part of what they rely on.
 */
#include "ui/nodes/node_page.h"
#include "ui/support/window_test.h"

#include <QHeaderView>
#include <QTest>

namespace quorrel::test {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsSupersetOf;

// Lower case matters: the list driver returns colours as QColor::name() writes them, and the
// strings are compared exactly.
constexpr const char* cGrey = "#e0e0e0";
constexpr const char* cGreen = "#d9fc8f";
constexpr const char* cRed = "#ff9797";
constexpr const char* cBlue = "#99d9fb";
// Model columns of the rack on either side of the IFC port list. They index cells and headers
// alike, and stay valid when a header section is dragged elsewhere.
constexpr int cOspSide = 2;
constexpr int cEquSide = 11;

/// One circuit runs from fibre 1 of the OSP cable through fibre 1 of the IFC cable to port 1 of the system.
class NodePages : public TWindowTest {
protected:
    // The IDs used here are declared further down but are already set, because member initialisers
    // run before the constructor body.
    NodePages()
    {
        // A fibre of the IFC cable has a port record on each side, so the circuit needs two
        // patches, and both carry the same traffic.
        Site.Patch(Site.Port(Osp, 1), Site.Port(Ifc, 1, ptIFC_OSP), Traffic);
        Site.Patch(Site.Port(Ifc, 1, ptIFC_EQU), Site.Port(System, 1), Traffic);
    }

    // Declaration order decides the IDs: the nodes become 1, 2 and 3, and the ports run on from 1
    // to 24. Another member placed before these would shift the IDs written out in the SQL and in
    // the expected rows.
    const TID Osp = Site.AddOspCable(1, 12);              // Ports 1 to 12.
    const TID Ifc = Site.AddIfcCable(7, 4);               // 13 to 16, and 17 to 20.
    const TID System = Site.AddSystem("MAIN-DWDM-01", 4); // 21 to 24.
    const TID Traffic = Site.AddTraffic("MAIN-WEST OTU 0001");
};

TEST_F(NodePages, OspShowsTheCurrentCable)
{
    // These become nodes 4 and 5, after the three of the fixture. The second has no fibres, so
    // that the port list can be seen empty.
    Site.AddOspCable(2, 6, {.ShelfType = stBlock, .Rack = "1A09"}, nrB);
    Site.AddOspCable(3, 0, {}, nrAB);
    // Distances fall as port numbers rise: port 1 gets 12.5 and port 12 gets 1.5, so sorting by
    // distance must turn the list round. The new type of cable 1 makes it sort after the two OFSO
    // cables.
    Server.ExecuteSql(
        "UPDATE Port SET RSST = 'WEST', Distance = 13.5 - PortNo; UPDATE Node SET NodeType = 'OFSU' WHERE ID = 1");
    OpenSite();
    const TListDriver cables = List("vstOSPNodes"), ports = List("vstOSPPorts");
    Snapshot(*Window, "main-osp");

    // Rows count from 0, so this is cable 2, whose node ID is 4.
    EXPECT_THAT(cables.Row(1), ElementsAre("OFSO", "2", "6", "B", "MAIN", "WEST", "MAIN-WEST OFSO 02/6", "", _,
                                           "fixture", _, "fixture", "1", "4", "OSP"));
    // Column 3 shows the last argument of AddOspCable: nrB reads "B" and is blue, nrAB is red, and
    // cable 1, added without that argument, is green.
    EXPECT_THAT((TStrings{cables.Color(0, 3), cables.Color(1, 3), cables.Color(2, 3)}),
                ElementsAre(cGreen, cBlue, cRed));
    // No cable has been clicked yet, so the page shows the ports of the first one by itself. The
    // row follows the whole circuit: the near port of the IFC cable, then the system port at the
    // far end, and among the IDs those of the port, its node and its partner, 1, 1 and 13.
    EXPECT_THAT(ports.Row(0),
                ElementsAre("1", "LC/PC", "3M", "1A01", "1", "1", "1", "PAS", "WEST", "12.5", "", "MAIN-WEST OTU 0001",
                            "1A02S1P1 (MAIN-MAIN TF0007 - F1)", "DWDM 2A02S1C1P1", "", _, "fixture", _, "fixture", "1",
                            "1", "13", "1", "1", "1A01S1D1P1", "MAIN-WEST OFSO 01/12 - F1", "1A02S1P1"));
    // Column 10 is empty in this row and still has its colour, so the shade belongs to the column
    // and not to a value.
    EXPECT_THAT((TStrings{ports.Color(0, 0), ports.Color(0, 7), ports.Color(0, 8), ports.Color(0, 10)}),
                ElementsAre(cGrey, cGreen, cRed, cBlue));
    ports.ClickHeader("Distance");
    EXPECT_EQ(ports.Column("Fiber No").front(), "12") << "1.5 comes before 10.5";

    // The order counts: cable 2 puts up the captions of a block, and cable 3, which has no ports
    // to take captions from, must leave them standing.
    cables.Select({1});
    cables.Select({2});
    EXPECT_EQ(ports.RowCount(), 0);
    EXPECT_THAT(ports.Headers(), IsSupersetOf({"Block", "Vertical"})) << "the captions of the last port shown";
    cables.ClickHeader("Type");
    EXPECT_THAT(cables.Column("No"), ElementsAre("2", "3", "1"));
    cables.SelectAll();
    // Selected nodes come back in the order shown, not by ID: cables 2, 3 and 1 are nodes 4, 5 and
    // 1.
    EXPECT_EQ(SelectedIDs(Find<TNodePage>(*Window, "ts_OSP").NodeGetSelectedNodes()), "4,5,1");
    // With three cables selected, editing and deleting are disabled while adding stays possible.
    EXPECT_THAT(Items(cables.Menu(0)), IsSupersetOf({"Add Optic Cable", "(Edit Optic Cable)", "(Delete Optic Cable)"}));
}

TEST_F(NodePages, OspPortMenuFollowsTheSelection)
{
    Site.AddOspCable(2, 1, {.ShelfType = stFACT});
    OpenSite();
    const TListDriver ports = List("vstOSPPorts");
    EXPECT_EQ(ports.Menu(), nullptr) << "nothing is selected";

    // Taking the picture leaves the menu open, so the Items call after it is there to close the
    // popup before the next right-click.
    Snapshot(*ports.Menu(0), "osp-port-menu");
    Items(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
    // One patched fibre: there is something to move or delete, but a swap needs a second port.
    EXPECT_THAT(Items(ports.Menu(0)), IsSupersetOf({"Shelf", "Drawer", "Patch Add", "Patch Move", "(Patch Swap)",
                                                    "Patch Delete", "Change Traffic"}));
    // Fibre 1 is patched and fibre 2 is not. That is enough for a swap, but the traffic can no
    // longer be changed.
    EXPECT_THAT(Items(ports.Select({0, 1}).Menu(1)),
                IsSupersetOf({"Patch Add", "Patch Move", "Patch Swap", "Patch Delete", "(Change Traffic)"}));
    // Neither fibre 2 nor fibre 3 has a patch, which leaves only adding one.
    EXPECT_THAT(Items(ports.Select({1, 2}).Menu()),
                IsSupersetOf({"Patch Add", "(Patch Move)", "(Patch Swap)", "(Patch Delete)"}));
    // With all twelve selected, deleting is the one patch command left, and fibre 1 alone gives it
    // something to delete.
    EXPECT_THAT(Items(ports.SelectAll().Menu(5)),
                IsSupersetOf({"(Patch Add)", "(Patch Move)", "(Patch Swap)", "Patch Delete"}));

    // The other shelf type has its own set of position fields. Comparing the first seven items
    // exactly also proves that Drawer, offered for cable 1, is gone.
    List("vstOSPNodes").Select({1});
    const TStrings items = Items(ports.Menu(0));
    EXPECT_THAT(TStrings(items.begin(), items.begin() + 7),
                ElementsAre("Termination", "Rack", "Shelf", "Direction", "Remote STAC", "Notes", "-"));
}

TEST_F(NodePages, IfcShowsBothSidesOfAFibre)
{
    // Port 20 is the equipment side of fibre 4, as that side has ports 17 to 20. Fibre 4 is left
    // with its OSP side only.
    Server.ExecuteSql("DELETE FROM Port WHERE ID = 20");
    OpenSite();
    const TListDriver ports = List("vstIFCPorts");
    Snapshot(*Window, "main-ifc");
    // Cells 1 to 9 describe the OSP side and cells 10 to 18 repeat the same fields for the
    // equipment side, which is why the two rack columns, 2 and 11, lie nine apart. Cell 19 names
    // the equipment at the end of the circuit, and the record data of both sides follows.
    const std::vector<testing::Matcher<std::string>> fibre = {"1",
                                                              "FOMS",
                                                              "1A02",
                                                              "1",
                                                              "1",
                                                              "1",
                                                              "LC/PC",
                                                              "MAIN-WEST OTU 0001",
                                                              "1A01S1D1P1 (MAIN-WEST OFSO 01/12 - F1)",
                                                              "",
                                                              "OFTP 3F",
                                                              "2A01",
                                                              "1",
                                                              "1",
                                                              "1",
                                                              "LC/PC",
                                                              "MAIN-WEST OTU 0001",
                                                              "2A02S1C1P1 (MAIN-DWDM-01 - 2A02S1C1P1)",
                                                              "",
                                                              "DWDM 2A02S1C1P1",
                                                              _,
                                                              "fixture",
                                                              _,
                                                              "fixture",
                                                              "13",
                                                              "1A02S1P1",
                                                              "MAIN-MAIN TF0007 - F1",
                                                              "1",
                                                              "1",
                                                              _,
                                                              "fixture",
                                                              _,
                                                              "fixture",
                                                              "17",
                                                              "2A01S1F1P1",
                                                              "MAIN-MAIN TF0007 - F1",
                                                              "21",
                                                              "1",
                                                              "2",
                                                              "1"};
    EXPECT_THAT(ports.Row(0), ElementsAreArray(fibre));
    // A fibre that lacks one side keeps its row, with blank cells for that side.
    EXPECT_EQ(ports.Row(3)[cEquSide], "");
    // Columns 4 and 13 are the same field on the two sides, yet each side has its own caption.
    EXPECT_EQ(ports.Headers()[4] + ' ' + ports.Headers()[13], "NA Faceplate");
    EXPECT_THAT((TStrings{ports.Color(0, 9), ports.Color(0, 10), ports.Color(0, 18), ports.Color(0, 19)}),
                ElementsAre(cGreen, cRed, cRed, cBlue));
    // The search starts at the page because other pages have a status bar of the same name. The
    // count is of fibres: seven port records are left, but four rows.
    EXPECT_EQ(Text(Find(*Window, "ts_IFC"), "StatusBar1"), "Ports = 4");
}

TEST_F(NodePages, IfcMenuFollowsTheColumn)
{
    Server.ExecuteSql("DELETE FROM Port WHERE ID = 20");
    OpenSite();
    const TListDriver ports = List("vstIFCPorts");
    // Puts the equipment rack first on screen while its model column stays 11, so a menu that went
    // by screen position would pick the wrong side.
    ports.View().header()->moveSection(cEquSide, 0);
    // Columns 0 and 19 belong to neither side, so there is no menu to offer.
    EXPECT_EQ(ports.Menu(0, 0), nullptr);
    EXPECT_EQ(ports.Menu(0, 19), nullptr);
    EXPECT_EQ(Items(ports.Menu(3, cOspSide)).front(), "(-- OSP Side --)");
    // Fibre 4 has no equipment port to edit. Instead of a menu the user gets the message checked
    // next.
    EXPECT_EQ(ports.Menu(3, cEquSide), nullptr);
    EXPECT_THAT(Prompts.Said(), ElementsAre("Port<-->Equ Port Mismatch. List cleared."));

    // The click lands in column 0, which now stands second on screen. Shift+Down adds the next
    // row, Left steps onto the equipment rack, and Shift+F10 asks for the menu there, so the side
    // must come from the current cell and not from a mouse position.
    ports.Select({1});
    QTest::keyClick(&ports.View(), Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(&ports.View(), Qt::Key_Left);
    QTest::keyClick(&ports.View(), Qt::Key_F10, Qt::ShiftModifier);
    Submit(qobject_cast<QMenu*>(QApplication::activePopupWidget()), "Rack", {{"edt_Rack", "9z"}});
    // The OSP rack of the first row keeps "1A02", and the equipment racks of both rows become
    // "9Z", in capitals although typed as "9z".
    EXPECT_EQ(ports.Row(1)[cOspSide] + ports.Row(1)[cEquSide] + ports.Row(2)[cEquSide], "1A029Z9Z");
}

TEST_F(NodePages, SysShowsPortsAndOffersToAddThem)
{
    OpenSite();
    const TListDriver ports = List("vstSYSPorts");
    Snapshot(*Window, "main-sys");
    EXPECT_THAT(List("vstSYSNodes").Row(0),
                ElementsAre("DWDM", "MAIN-DWDM-01", "0", "", "", "", _, "fixture", _, "fixture", "1", "3", "SYS"));
    EXPECT_THAT(ports.Row(0),
                ElementsAre("DWDM", "2A02", "1", "-1", "1", "1", "PAS", "LC/PC", "", "MAIN-WEST OTU 0001",
                            "2A01S1F1P1 (MAIN-MAIN TF0007 - F1)", "2A01S1F1P1", "", _, "fixture", _, "fixture", "21",
                            "3", "17", "1", "1", "2A02S1C1P1", "MAIN-DWDM-01 - 2A02S1C1P1"));
    // Unlike the OSP port list, this one opens a menu with nothing selected, since ports can be
    // added without a selection. The whole list is compared, so the order and the separators count
    // too.
    EXPECT_THAT(Items(ports.Menu()),
                ElementsAre("Add Ports/s", "(Delete Port/s)", "-", "Add Splitter Ports", "-", "(Termination)", "(Rack)",
                            "(SB)", "(Sub-Shelf)", "(CDFVR)", "(Direction)", "(Remote STAC)", "(Custom Port)", "-",
                            "(Patch Add)", "(Patch Move)", "(Patch Swap)", "(Patch Delete)", "-", "(Change Traffic)"));
    // With ports selected, the captions of their shelf, Shelf and Card, replace the general SB and
    // Sub-Shelf. Moving and swapping are offered here even though ports 2 and 3 have no patch.
    EXPECT_THAT(Items(ports.Select({1, 2}).Menu()),
                IsSupersetOf({"Shelf", "Card", "Patch Move", "Patch Swap", "(Patch Delete)"}));
    // The second click on the same header reverses the order of the first, and the pair must end
    // with the ports rising.
    ports.ClickHeader("Port");
    ports.ClickHeader("Port");
    EXPECT_THAT(ports.Column("Port"), ElementsAre("1", "2", "3", "4"));
}

TEST_F(NodePages, APatchedCableStaysButAPatchedSystemGoes)
{
    OpenSite();
    Submit(List("vstSYSNodes").Menu(0), "Delete System");
    // Deleting the system has to clear the other end of its patch as well, or the IFC port would
    // point at a port that is gone.
    EXPECT_EQ(Site.Port(Ifc, 1, ptIFC_EQU).PatchedToID, 0);
    // The only system has been deleted, so the menu still offers both items but there is no node
    // to add ports to.
    for (const char* item : {"Add Ports/s", "Add Splitter Ports"}) {
        Choose(List("vstSYSPorts").Menu(), item);
        // One message is expected on each pass, so this relies on Said() starting afresh after it
        // has been read.
        EXPECT_THAT(Prompts.Said(), ElementsAre("Record not assigned"));
    }

    // The patch between the two cables still stands, so both deletions must be refused. Choose is
    // enough, as the refusal comes as a message and there is no dialog to fill in.
    Choose(List("vstOSPNodes").Menu(0), "Delete Optic Cable");
    Choose(List("vstIFCNodes").Menu(0), "Delete IFC Cable");
    EXPECT_EQ(Prompts.Said(), TStrings(2, "Some ports have patches - Please delete the patches first"));
}

} // namespace
} // namespace quorrel::test
