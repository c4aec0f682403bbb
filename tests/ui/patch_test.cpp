/*
 * Takes the patch dialogs through adding, moving, swapping and deleting, and also tests the patch
 * list and the site check. A dialog test opens the site, selects ports, chooses a menu item and
 * works the dialog in a script that runs while it is open. The outcome is then read with Wiring,
 * which loads the stored site anew, so it proves what was saved and not what the window shows.
 */
#include "ui/support/window_test.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

namespace quorrel::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Fibre 1 of the OSP cable is patched to port 1 of the system.
class Patches : public TWindowTest {
protected:
    // Leaves the wiring at "1---", the starting point of the tests below.
    Patches() { Site.Patch(Site.Port(Osp, 1), Site.Port(System, 1), Site.AddTraffic("MAIN-WEST OTU 0001", "BANK")); }

    /// Selects ports of the system, by their numbers, in a dialog's tree.
    static void Pick(const TListDriver& tree, std::initializer_list<int> portNos)
    {
        // The system is the last top-level row of these trees, whatever stands before it, and its
        // ports are child rows counted from 0.
        const QModelIndex system = tree.Index(tree.RowCount() - 1);
        // Taken by reference on purpose: the first element is recognised by its address. Its plain
        // click drops any earlier selection, and the Ctrl clicks after it add to the new one.
        for (const int& portNo : portNos)
            tree.Click(tree.Index(portNo - 1, system),
                       &portNo == portNos.begin() ? Qt::NoModifier : Qt::ControlModifier);
    }

    /// For each fibre of the OSP cable, the system port that it is soundly patched to, or a dash.
    std::string Wiring() const
    {
        // Loaded again on each call, so a test can compare the wiring before and after a step,
        // even while a dialog is open.
        const TLinkedSite site = Site.Load();
        std::string wiring;
        // Each fibre gives one character if the port number has one digit: "-41-" means that fibre
        // 2 goes to port 4 and fibre 3 to port 1. A "?" marks a patch without a sound partner and
        // so fails any comparison here.
        for (const TOrmPort& fibre : site.PortsOf(Osp))
            wiring += fibre.SoundPartner() ? std::to_string(fibre.ToPort->PortNo) : fibre.IsPatched() ? "?" : "-";
        return wiring;
    }

    // Created first, so this cable is node 1, which the SQL of the site check test relies on.
    const TID Osp = Site.AddOspCable(1, 4);
    const TID Ifc = Site.AddIfcCable(1, 2);
    const TID System = Site.AddSystem("mux", 4);
};

TEST_F(Patches, AddFindsTargetsAndPreviewsThePairing)
{
    OpenSite();
    // Rows 1 and 2 are fibres 2 and 3, both free. They become the A and B sides of the pair.
    InDialog(List("vstOSPPorts").Select({1, 2}).Menu(), "Patch Add", [&](QWidget& dialog) {
        const TListDriver tree(dialog, "vstPatchAdd");
        EXPECT_THAT(tree.Column("Node"), ElementsAre("OSP : MAIN-WEST OFSO 01/4 (OFSO)",
                                                     "IFC : MAIN-MAIN TF0001 (DWDM)", "SYS : mux (DWDM)"));
        EXPECT_THAT(tree.Row(0, tree.Index(0)),
                    ElementsAre("MAIN-WEST OFSO 01/4 (OFSO)", "1", "1A01S1D1P1", "MAIN-WEST OTU 0001", "2A02S1C1P1",
                                "mux - 2A02S1C1P1", ""));
        // The filter drops the OSP cable from the tree, so the first top-level row is now the IFC
        // cable.
        Press(dialog, "sbtn_IFC_SYS");
        EXPECT_EQ(tree.Row(1, tree.Index(0))[0], "SYS SIDE - MAIN-MAIN TF0001 (DWDM)");
        EXPECT_TRUE(Find(dialog, "sbtn_IFC_SYS").font().underline() && !Find(dialog, "sbtn_All").font().bold());
        Press(dialog, "sbtn_All");
        // The search ignores case, as the node is called "mux". Nodes that don't match are hidden
        // but keep their row numbers, so the system is still row 2.
        Type(dialog, "edt_FindNode", "MUX");
        EXPECT_TRUE(tree.View().isRowHidden(0, {}) && !tree.View().isRowHidden(2, {}));
        Type(dialog, "edt_FindNode", "");

        // Three attempts that must be refused with the dialog left open: no traffic chosen, then
        // three ports picked for two fibres, then a single port, which leaves the B side without a
        // target.
        Press(dialog, "btn_Ok");
        // A few letters are enough, since the box completes them to a traffic that exists.
        Type(dialog, "vyxcb_Traffic", "main");
        Pick(tree, {1, 2, 3});
        Press(dialog, "btn_Ok");
        Pick(tree, {4});
        Press(dialog, "cb_SwapPair");
        Press(dialog, "btn_Ok");
        EXPECT_THAT(Prompts.Said(),
                    ElementsAre("Traffic error - Please review patch data", "Patch A error - Please review patch data",
                                "Patch B error - Please review patch data"));
        // With the swap pressed, the lower port goes to B and the higher to A: of 1 and 4, fibre 2
        // gets 4 and fibre 3 gets 1.
        Pick(tree, {4, 1});
        EXPECT_EQ(Text(dialog, "lbl_FromPortA"), "1A01S1D1P2 (MAIN-WEST OFSO 01/4 - F2)");
        EXPECT_EQ(Text(dialog, "lbl_ToPortA"), "2A02S1C1P4 (mux - 2A02S1C1P4)");
        // Port 1 still carries the patch of fibre 1. The label says so, but the OK below saves all
        // the same.
        EXPECT_EQ(Text(dialog, "lbl_ToPortB"), "2A02S1C1P1 (mux - 2A02S1C1P1)  (ERROR: Has Patch)");
        Snapshot(dialog, "patch-add");
        Press(dialog, "btn_Ok");
    });
    // Fibre 3 has taken port 1 over, and fibre 1 is left without a patch.
    EXPECT_EQ(Wiring(), "-41-");
}

TEST_F(Patches, AddOutlivesTheReloadOfANewTraffic)
{
    OpenSite();
    InDialog(List("vstOSPPorts").Menu(3), "Patch Add", [&](QWidget& dialog) {
        const TListDriver tree(dialog, "vstPatchAdd");
        Type(dialog, "vyxcb_Traffic", "m");
        Pick(tree, {2});
        // A dialog on top of a dialog: the inner script runs in the traffic window, and the outer
        // one goes on once that has closed.
        InDialog([&] { Press(dialog, "btn_Add_Traffic"); },
                 [](QWidget& traffic) {
                     Type(traffic, "edt_TrafficName", "east-main");
                     Press(traffic, "btn_Ok");
                 });
        // The new traffic makes the data reload under the open dialog. The fibre it was opened for
        // must survive that.
        EXPECT_THAT(Text(dialog, "lbl_FromPortA"), HasSubstr("F4"));
        // Joined, the three texts are no more than one traffic name, so the target label must be
        // blank: the port picked before the reload is lost and has to be picked again.
        EXPECT_EQ(Text(dialog, "lbl_SelectTraffic") + Text(dialog, "lbl_ToPortA") + Text(dialog, "vyxcb_Traffic"),
                  "MAIN-WEST OTU 0001");
        Type(dialog, "vyxcb_Traffic", "e");
        // Two ports are picked for a single fibre. Pressing the swap then blanks the target label,
        // yet port 3 is the one that gets saved.
        Pick(tree, {3, 4});
        Press(dialog, "cb_SwapPair");
        EXPECT_EQ(Text(dialog, "lbl_ToPortA"), "") << "port 4 is not what the fibre gets";
        Press(dialog, "btn_Ok");
    });
    EXPECT_EQ(Wiring(), "1--3");
    // The name was typed in small letters and is stored in capitals. The last row is fibre 4.
    EXPECT_EQ(List("vstOSPPorts").Column("Traffic").back(), "EAST-MAIN");
}

TEST_F(Patches, EnterOnAButtonOrInTheFindBoxDoesNotSave)
{
    OpenSite();
    InDialog(List("vstOSPPorts").Menu(3), "Patch Add", [&](QWidget& dialog) {
        const auto enterOn = [&](const char* control) {
            Find(dialog, control).setFocus();
            QTest::keyClick(&Find(dialog, control), Qt::Key_Return);
        };
        Type(dialog, "vyxcb_Traffic", "m");
        Pick(TListDriver(dialog, "vstPatchAdd"), {2});
        // Return in the search box moves on to the tree instead of pressing the dialog's OK.
        enterOn("edt_FindNode");
        EXPECT_EQ(dialog.focusWidget()->objectName(), "vstPatchAdd");
        // Return on a button presses that button. The script leaves the traffic window open, so
        // InDialog closes it and no traffic is added.
        InDialog([&] { enterOn("btn_Add_Traffic"); },
                 [](QWidget& traffic) { EXPECT_EQ(traffic.windowTitle(), "New Traffic"); });
        // Read while the dialog is still open: neither Return has saved anything.
        EXPECT_EQ(Wiring(), "1---");
        // In the tree, Return does act as OK, and fibre 4 gets port 2.
        enterOn("vstPatchAdd");
    });
    EXPECT_EQ(Wiring(), "1--2");
}

TEST_F(Patches, ASecondOkAfterARefusalSendsTheSame)
{
    // The wiring now starts as "12--", with a different traffic on each patch, so that mixing them
    // up would show.
    Site.Patch(Site.Port(Osp, 2), Site.Port(System, 2), Site.AddTraffic("SECOND"));
    OpenSite();
    // Taking away the user's role makes the server refuse the first OK. The second is pressed
    // without touching the dialog, so it only succeeds if the failed attempt left the dialog's
    // choices as they were.
    const auto refusedAndRetried = [&](QWidget& dialog, const char* message) {
        Server.ExecuteSql("UPDATE Users SET URole = 'Reader'");
        Press(dialog, "btn_Ok");
        EXPECT_THAT(Prompts.Said(), ElementsAre(message));
        Server.ExecuteSql("UPDATE Users SET URole = 'Admin'");
        Press(dialog, "btn_Ok");
    };
    const TListDriver ports = List("vstSYSPorts");
    // Ports 1 and 2 move to 3 and 4, crossed over by the swap: fibre 1 goes to port 4 and fibre 2
    // to port 3.
    InDialog(ports.Select({0, 1}).Menu(), "Patch Move", [&](QWidget& dialog) {
        Pick(TListDriver(dialog, "vstPatchMove"), {3, 4});
        Press(dialog, "cb_Swap");
        EXPECT_THAT(Text(dialog, "lbl_ToPortA"), HasSubstr("P4"));
        Snapshot(dialog, "patch-move");
        refusedAndRetried(dialog, "Error moving patches");
    });
    EXPECT_EQ(Wiring(), "43--");

    // Rows 2 and 3 are ports 3 and 4, where the move has put the patches. Swapping them undoes the
    // crossing.
    InDialog(ports.Select({2, 3}).Menu(), "Patch Swap", [&](QWidget& dialog) {
        Snapshot(dialog, "patch-swap");
        refusedAndRetried(dialog, "Error swapping patches");
    });
    EXPECT_EQ(Wiring(), "34--");
    // Each traffic follows its fibre: fibre 1 is now on port 3 and fibre 2 on port 4.
    EXPECT_THAT(ports.Column("Traffic"), ElementsAre("", "", "MAIN-WEST OTU 0001", "SECOND"));

    // Port 1 has been free since the move, so only the patch on port 4 can go.
    InDialog(ports.Select({0, 3}).Menu(), "Patch Delete", [&](QWidget& dialog) {
        EXPECT_THAT(TListDriver(dialog, "ListView1").Row(1),
                    ElementsAre("1A01S1D1P2 (MAIN-WEST OFSO 01/4 - F2)", "SECOND"));
        Snapshot(dialog, "patch-delete");
        refusedAndRetried(dialog, "Error deleting patches");
    });
    EXPECT_EQ(Wiring(), "3---");
}

TEST_F(Patches, ThePageListsFiltersAndCopies)
{
    // A patch without a traffic must be listed as well.
    Site.Patch(Site.Port(Osp, 2), Site.Port(Ifc, 1, ptIFC_OSP), 0);
    OpenSite();
    const TListDriver patches = List("vstPatch");
    QWidget& page = Find(*Window, "ts_Patch");
    EXPECT_EQ(Text(page, "StatusBar1"), "Patch Records = 2");
    Choose(patches.Menu(0), "Copy Selected to Clipboard");
    // One line for each patch, with tabs between the cells, so that it can be pasted into a sheet.
    EXPECT_EQ(QApplication::clipboard()->text(),
              "1A01S1D1P1\tMAIN-WEST OFSO 01/4\t3M\tMAIN-WEST OTU 0001\tBANK\tDWDM\tmux\t2A02S1C1P1\n");
    Snapshot(*Window, "main-patch");

    // "FOMS" and "MAIN" stand in different cells, the type and the name of the cable, so the
    // filter has to match across cells as well as ignore case.
    Type(page, "edt_Filter", "fomsmain");
    EXPECT_THAT(patches.Select({0}).Column("To Position"), ElementsAre("1A02S1P1"));
    // The refresh lifts the filter and brings both rows back. The selection has to follow the
    // patch itself, as its row number may change.
    Trigger(*Window, "act_SiteRefresh");
    EXPECT_EQ(patches.RowCount(), 2);
    EXPECT_THAT(patches.Selected("To Position"), ElementsAre("1A02S1P1"));
}

TEST_F(Patches, TheSiteCheckShowsItsFindingsAsATree)
{
    // The cable claims six fibres but has four ports, which gives the check something to report.
    Server.ExecuteSql("UPDATE Node SET NumPorts = 6 WHERE ID = 1");
    OpenSite();
    InDialog([&] { Trigger(*Window, "act_SiteErrorCheck"); },
             [&](QWidget& dialog) {
                 const TListDriver tree(dialog, "vstErrors");
                 // There is nothing to copy until the check has run.
                 EXPECT_FALSE(Find(dialog, "btn_CopyText").isEnabled());
                 // OK runs the check and leaves the dialog open. The second run must replace the
                 // findings of the first: five groups, not ten.
                 Press(dialog, "btn_Ok");
                 Press(dialog, "btn_Ok");
                 EXPECT_THAT(tree.Column("Check"), ElementsAre("OSP`s", "IFC`s", "SYS`s", "TRAFFIC", "PATCH"));
                 EXPECT_THAT(tree.Row(1, tree.Index(4)), ElementsAre("Patches across rows  (Warnings = 2)", "Node"));
                 // Three levels deep: the PATCH group, its second check, and that check's first
                 // finding. The patch runs from rack 1A01 to rack 2A02, so from row 1 to row 2.
                 const QModelIndex finding = tree.Index(0, tree.Index(1, tree.Index(4)));
                 EXPECT_EQ(finding.siblingAtColumn(1).data(), "ROW=1 to ROW=2");
                 EXPECT_EQ(finding.siblingAtColumn(1).data(Qt::ToolTipRole),
                           "Patch runs across rows - Use an IFC to rectify");
                 Press(dialog, "btn_CopyText");
                 EXPECT_THAT(QApplication::clipboard()->text().toStdString(),
                             HasSubstr("   --   Cable=6    Actual=4\r\n"));
                 tree.View().expandAll();
                 Snapshot(dialog, "site-check");
             });
}

} // namespace
} // namespace quorrel::test
