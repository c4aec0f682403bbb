/*
 * Drives the label dialogs from the main window's menus through the preview to a PDF, and compares
 * the texts on its pages, in order, with the plant the fixture sets up. Print() is the path most
 * tests share: it opens the dialog, presses boxes, confirms, prints and reads the file back. The
 * messages shown on the way gather in Prompts, and Said() gives those since it was last asked, so
 * a test must account for each print made in between.
 */
#include "ui/labels/pdf_reading.h"
#include "ui/support/window_test.h"

#include <QPrinter>

namespace quorrel::test {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;

/// One circuit runs from OSP fibre 1 over IFC fibre 1 to a system. IFC fibre 2 is pre-patched on its equipment side.
class LabelDialogs : public TWindowTest {
protected:
    LabelDialogs()
    {
        // An IFC fibre has a port on either side, which is why its ports are named with a type.
        // The circuit enters fibre 1 on the OSP side and leaves it on the equipment side.
        const TID osp = Site.AddOspCable(1, 48);
        const TID ifc = Site.AddIfcCable(7, 24);
        const TID system = Site.AddSystem("MUX 1", 2);
        const TID circuit = Site.AddTraffic("MAIN-WEST OTU 0001", "C-17");
        Site.Patch(Site.Port(osp, 1), Site.Port(ifc, 1, ptIFC_OSP), circuit);
        Site.Patch(Site.Port(ifc, 1, ptIFC_EQU), Site.Port(system, 1), circuit);
        Site.Patch(Site.Port(ifc, 2, ptIFC_EQU), Site.Port(system, 2), Site.AddTraffic("PRE-PATCH"));
        // Only the first 12 of the 48 fibres get a remote station and a distance, so a single end
        // label is due, for "FIB 1-12". The window is opened last because it shows what was stored
        // when it loaded.
        Server.ExecuteSql("UPDATE Port SET RSST = 'WEST', Distance = 12.5 WHERE PortType = 0 AND PortNo <= 12");
        OpenSite();
    }

    /// Opens the dialog of a menu item, clicks those boxes, prints from the preview to FFile and reads that back.
    /// With a name, the file and pictures of both windows are kept.
    TStrings Print(QMenu* menu, const QString& item, const QStringList& boxes = {}, const std::string& name = {})
    {
        FFile = name.empty() ? FDir / "labels.pdf" : ArtifactPath("labels/" + name + ".pdf");
        // Unnamed prints in one test share a path. Without this, a print that wrote nothing would
        // pass on the labels of the one before.
        std::filesystem::remove(FFile);
        Prompts.OnPrinter = [this](QPrinter& printer) {
            printer.setOutputFileName(FFile.c_str());
            return true;
        };
        EXPECT_TRUE(InDialog(menu, item, [&](QWidget& dialog) {
            // Taken now because the dialog is gone by the time the test can look at its caption.
            FCaption = dialog.windowTitle().toStdString();
            if (!name.empty())
                Snapshot(dialog, "labels-" + name);
            // Pressing toggles a box. Most of those the tests name start ticked, so naming them
            // leaves their labels out; "chbx_CircuitLabels" starts clear and is turned on.
            for (const QString& box : boxes)
                Press(dialog, box);
            // The preview runs inside the click on OK, so it has to be handled here, before the
            // outer script returns.
            InDialog([&] { PressOk(dialog); },
                     [&](QWidget& preview) {
                         if (!name.empty())
                             Snapshot(preview, "labels-" + name + "-preview");
                         Trigger(preview, "act_Print");
                     });
        }));
        return PdfTexts(FFile);
    }

    /// The positions on the tail labels that a menu item prints.
    TStrings TailPositions(QMenu* menu, const QString& item)
    {
        // Both legend boxes are turned off, so that the pages are tails and nothing else.
        TStrings tails = Print(menu, item, {"chbx_Legends", "chbx_LegendsSystem"});
        EXPECT_THAT(Prompts.Said(), ElementsAre(MatchesRegex("Total label length used = [0-9]{3}mm")));
        // Keeps what follows the bar: "MAIN-WEST OTU 0001 | 1A01S1D1P1 1A02S1P1" becomes
        // "1A01S1D1P1 1A02S1P1".
        for (std::string& tail : tails)
            tail.erase(0, tail.find("| ") + 2);
        return tails;
    }

    // The dialogs do not share one name for their OK button, so the one that is there is looked up
    // first.
    static void PressOk(QWidget& dialog)
    {
        Press(dialog, dialog.findChild<QWidget*>("btn_OK") ? "btn_OK" : "cxbtn_OK");
    }

    /// Whether the site is loaded again while `action` runs.
    bool Refreshes(const std::function<void()>& action)
    {
        // The entry is added behind the window's back, so the list can grow only if the action
        // makes the window load the site again.
        const int before = List("vstTraffic").RowCount();
        Site.AddTraffic("NEW");
        action();
        return List("vstTraffic").RowCount() > before;
    }

    TTempDir FDir;
    std::filesystem::path FFile;
    std::string FCaption;
};

TEST_F(LabelDialogs, TheItemsStandInTheirPlacesInTheMenus)
{
    const auto lastItems = [this](const QString& list, int column, int count) {
        const TStrings items = Items(List(list).Select({0}).Menu(0, column));
        // A menu with fewer items than asked for is returned whole, so the comparison fails with
        // its contents instead of the iterator running off the front.
        return TStrings(items.end() - std::min<std::ptrdiff_t>(count, std::ssize(items)), items.end());
    };
    EXPECT_THAT(lastItems("vstOSPNodes", 0, 4), ElementsAre("-", "Print OSP Cable Labels", "-", "Refresh Data"));
    EXPECT_THAT(lastItems("vstIFCNodes", 0, 4), ElementsAre("-", "Print IFC Cable Labels", "-", "Refresh Data"));
    EXPECT_THAT(lastItems("vstOSPPorts", 0, 4), ElementsAre("-", "Print Patch Tail Labels", "-", "Change Traffic"));
    EXPECT_THAT(lastItems("vstIFCPorts", 1, 4),
                ElementsAre("Change Traffic", "-", "Print OSP Side Tail Labels", "Print Both Sides Tail Labels"));
    EXPECT_THAT(lastItems("vstPatch", 0, 3), ElementsAre("Print Tail Labels", "Copy Selected to Clipboard"));
}

TEST_F(LabelDialogs, TheOSPPagePrintsItsCablesLabelsAndRefreshes)
{
    const auto print = [this](const QStringList& boxes, const std::string& name = {}) {
        return Print(List("vstOSPNodes").Menu(0), "Print OSP Cable Labels", boxes, name);
    };
    const std::string first = "MAIN-WEST OFSO 1/48 F1-24";
    const std::string second = "MAIN-WEST OFSO 1/48 F25-48";
    const std::string endStac = "FIB 1-12 WEST 12.500KM";
    EXPECT_TRUE(Refreshes([&] {
        // The 48 fibres fill two drawers of 24, hence D1 and D2 and two cable labels. Those come
        // twice, once for the doors and once for the drawers, as the two shorter prints below show
        // by leaving out one set each.
        EXPECT_THAT(print({}, "osp"), ElementsAre("SHELF 1", "D1", "D2", first, second, first, second, endStac));
    }));
    EXPECT_EQ(FCaption, "Select OSP Cable Labels");
    EXPECT_THAT(print({"cxcb_PrintShelfNos", "cxcb_PrintDoorLabels", "cxcb_PrintEndSTACLabels"}),
                ElementsAre("D1", "D2", first, second));
    EXPECT_THAT(print({"cxcb_PrintDrawerNos", "cxcb_PrintDrawerLabels", "cxcb_PrintEndSTACLabels"}),
                ElementsAre("SHELF 1", first, second));
}

TEST_F(LabelDialogs, TheIFCPagePrintsItsCablesLabels)
{
    const auto print = [this](const QStringList& boxes, const std::string& name = {}) {
        return Print(List("vstIFCNodes").Menu(0), "Print IFC Cable Labels", boxes, name);
    };
    EXPECT_FALSE(Refreshes([&] {
        // The 24 fibres make two groups of 12, each labelled once from either end. One shelf on
        // the OSP side and two on the equipment side give shelves 1, 1 and 2, and with them three
        // route labels and three faceplate numbers.
        EXPECT_THAT(print({}, "ifc"), ElementsAre("TF 0007 MAIN 1A02S1P1-12 MAIN 2A01S1F1P1-12",
                                                  "TF 0007 MAIN 2A01S1F1P1-12 MAIN 1A02S1P1-12",
                                                  "TF 0007 MAIN 1A02S1P13-24 MAIN 2A01S2F1P1-12",
                                                  "TF 0007 MAIN 2A01S2F1P1-12 MAIN 1A02S1P13-24", "SHELF 1", "SHELF 1",
                                                  "SHELF 2", "ROUTE A", "ROUTE A", "ROUTE A", "1", "1", "1"));
    }));
    EXPECT_EQ(FCaption, "Select IFC Cable Labels");
    EXPECT_EQ(print({"cb_IFC_Labels", "cb_Shelf_Numbers", "cb_FacePlate_Numbers"}), TStrings(3, "ROUTE A"));
    EXPECT_THAT(print({"cb_IFC_Labels", "cb_Shelf_Numbers", "cb_Route_Labels"}), ElementsAre("1", "1", "1"));
}

TEST_F(LabelDialogs, ThePatchPagePrintsTailsThenLegendsAndTellsTheirLength)
{
    const auto print = [this](const QStringList& boxes, const std::string& name = {}) {
        return Print(List("vstPatch").SelectAll().Menu(0), "Print Tail Labels", boxes, name);
    };
    const std::string traffic = "MAIN-WEST OTU 0001";
    // Three patches give six tails, one for each end with its own position first, and the legends
    // follow. The pre-patched fibre shows its positions where the others have their traffic name.
    EXPECT_THAT(print({}, "tails"),
                ElementsAre(traffic + " | 1A01S1D1P1 1A02S1P1", traffic + " | 1A02S1P1 1A01S1D1P1",
                            traffic + " | 2A01S1F1P1 2A02S1C1P1", traffic + " | 2A02S1C1P1 2A01S1F1P1",
                            "2A01S1F1P2 2A02S1C1P2 | 2A01S1F1P2 2A02S1C1P2",
                            "2A02S1C1P2 2A01S1F1P2 | 2A02S1C1P2 2A01S1F1P2", traffic, traffic, "2A02S1C1P1 DWDM"));
    EXPECT_EQ(FCaption, "Print Tails Labels Select");

    // One box is turned off and the other on: the circuit number joins the traffic name, and the
    // pre-patch, whose first tail is at index 4, is left with nothing before the bar.
    const TStrings changed = print({"chbx_PositionsBothSides", "chbx_CircuitLabels"});
    EXPECT_EQ(changed.at(0), traffic + " C-17 | 1A01S1D1P1 1A02S1P1");
    EXPECT_EQ(changed.at(4), "| 2A01S1F1P2 2A02S1C1P2");

    print({"chbx_Tails"});
    InDialog(List("vstPatch").Menu(0), "Print Tail Labels", [](QWidget& dialog) { Press(dialog, "btn_Cancel"); });
    // Four messages for three prints and a cancel. The first two lengths are not compared; the
    // 96mm is that of the legends alone, and cancelling still reports a length of zero.
    EXPECT_THAT(Prompts.Said(), ElementsAre(_, _, "Total label length used = 96mm", "Total label length used = 0mm"));
}

TEST_F(LabelDialogs, ThePortListsPrintBothEndsOfTheSelectedPatches)
{
    EXPECT_FALSE(Refreshes([this] {
        // Fibre 2 has no patch and is passed over, so two selected rows give the two tails of one
        // patch.
        EXPECT_THAT(TailPositions(List("vstOSPPorts").Select({0, 1}).Menu(0), "Print Patch Tail Labels"),
                    ElementsAre("1A01S1D1P1 1A02S1P1", "1A02S1P1 1A01S1D1P1"));
    }));

    // The column that is clicked decides the side: 1 lies on the OSP side and 10 on the equipment
    // side. Tails begin with the end in the list used, so the OSP pair is in the opposite order to
    // that from the fibre list.
    const auto ospSide = [this] { return List("vstIFCPorts").Select({0, 1}).Menu(0, 1); };
    const auto equSide = [this] { return List("vstIFCPorts").Select({0, 1}).Menu(0, 10); };
    const TStrings osp{"1A02S1P1 1A01S1D1P1", "1A01S1D1P1 1A02S1P1"};
    const TStrings equ{"2A01S1F1P1 2A02S1C1P1", "2A02S1C1P1 2A01S1F1P1", "2A01S1F1P2 2A02S1C1P2",
                       "2A02S1C1P2 2A01S1F1P2"};
    TStrings both = osp;
    both.insert(both.end(), equ.begin(), equ.end());
    EXPECT_EQ(TailPositions(ospSide(), "Print OSP Side Tail Labels"), osp);
    EXPECT_EQ(TailPositions(equSide(), "Print EQU Side Tail Labels"), equ);
    // Whichever side is clicked, the OSP tails come first and the equipment tails after them.
    EXPECT_EQ(TailPositions(ospSide(), "Print Both Sides Tail Labels"), both);
    EXPECT_EQ(TailPositions(equSide(), "Print Both Sides Tail Labels"), both);
}

TEST_F(LabelDialogs, WithNothingToPrintThePreviewSaysSo)
{
    // Row 5 is fibre 6, which has no patch. The preview opens all the same, but with printing
    // disabled.
    EXPECT_TRUE(InDialog(List("vstOSPPorts").Select({5}).Menu(5), "Print Patch Tail Labels", [](QWidget& dialog) {
        InDialog([&] { PressOk(dialog); },
                 [](QWidget& preview) {
                     EXPECT_EQ(Text(preview, "lbl_Summary"), "No labels");
                     EXPECT_FALSE(Find<QAction>(preview, "act_Print").isEnabled());
                     Snapshot(preview, "labels-none-preview");
                 });
    }));
    EXPECT_THAT(Prompts.Said(), ElementsAre("Total label length used = 0mm"));
}

TEST_F(LabelDialogs, AFailedQueryKeepsTheDialogOpenAndCancelAsksNothing)
{
    // Stopped after the site has been loaded, so the menu and dialog still open and the failure
    // comes when OK asks the server.
    Server.Stop();
    InDialog(List("vstOSPNodes").Menu(0), "Print OSP Cable Labels", [this](QWidget& dialog) {
        PressOk(dialog);
        EXPECT_THAT(Prompts.Said(), ElementsAre(HasSubstr("server")));
        EXPECT_TRUE(dialog.isVisible());
        Press(dialog, "cxbtn_Cancel");
    });
    // The failure was already taken from the list inside the dialog, so anything found here would
    // come from Cancel.
    EXPECT_THAT(Prompts.Said(), IsEmpty());
}

} // namespace
} // namespace quorrel::test
