// The whole client, from its login window to its exit, against a server that starts out empty.
#include "ui/application.h"
#include "ui/labels/pdf_reading.h"
#include "ui/support/window_test.h"

#include <QApplication>
#include <QHeaderView>
#include <QListWidget>
#include <QPrinter>
#include <QTimer>

namespace quorrel::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// Each RunAndExit() starts a new client, while the server and the directory last for the whole
// test. A second run therefore meets the database and the settings file that the first one left.
class DaysWork : public testing::Test {
protected:
    /// Starts the client, logs in, does the work in the main window, and exits.
    void RunAndExit(const std::string& expectedLastUser, const std::function<void()>& work)
    {
        // RunClient() returns only when the client exits, so the work has to be started from
        // inside its event loop. A timer without an interval fires whenever that loop has nothing
        // else to do.
        QTimer inMainWindow;
        QObject::connect(&inMainWindow, &QTimer::timeout, [&] {
            // Until the login is done the active window is another one or none, the cast gives
            // null, and the next tick tries again.
            if (Main = qobject_cast<TVestrum*>(QApplication::activeWindow()); !Main)
                return;
            // Stopped before the work, so that no later tick runs it a second time. The check at
            // the end of RunAndExit() also takes a stopped timer as proof that the main window was
            // reached.
            inMainWindow.stop();
            // An exception must not travel through Qt's event loop. Here it becomes a test
            // failure, and the client still exits, so RunClient() can return.
            EXPECT_NO_THROW(work());
            Trigger(*Main, "act_Exit");
        });
        inMainWindow.start();
        InDialog([&] { RunClient(Prompts, Server.Address(), Dir / cConfigFile); },
                 [&](QWidget& login) {
                     EXPECT_EQ(Text(login, "edt_UserName"), expectedLastUser);
                     Fill(login, {{"edt_UserName", TTestServer::cAdminName}, {"edt_Password", TTestServer::cPassword}});
                     Press(login, "btn_Ok");
                 });
        EXPECT_FALSE(inMainWindow.isActive()) << "The main window never opened";
    }

    // Reads Main, so it can be used only from within the work given to RunAndExit().
    TListDriver List(const QString& name) const { return {*Main, name}; }

    static void In(QWidget& window, const QString& action, const TScript& script)
    {
        InDialog([&] { Trigger(window, action); }, script);
    }

    // The manager stays open underneath while its add dialog is filled in. Being static, this can
    // be called from scripts that capture nothing.
    static void AddRow(QWidget& manager, std::initializer_list<std::pair<QString, QString>> entries)
    {
        In(manager, "act_Add", [&](QWidget& dialog) {
            Fill(dialog, entries);
            Press(dialog, "btn_Ok");
        });
    }

    void AddUserAndSites()
    {
        In(*Main, "act_UserManager", [](QWidget& manager) {
            AddRow(manager, {{"edt_UserName", "jo"}, {"cb_Role", "User"}});
            // The administrator has logged in once, through this very client, and the new user not
            // yet.
            EXPECT_THAT(TListDriver(manager, "vstUsers").Column("Login Count"), ElementsAre("1", "0"));
        });
        In(*Main, "act_SiteManager", [](QWidget& manager) {
            AddRow(manager, {{"edt_SiteStac", "main"}, {"edt_SiteName", "Main Exchange"}});
            AddRow(manager, {{"edt_SiteStac", "west"}, {"edt_SiteName", "West Hill"}});
        });
    }

    // No row is picked, so OK takes the site that the dialog itself has selected. The first day
    // presses the filter box, while the sites are still empty; the second day does without, once
    // plant has been added.
    void SelectSite(bool showAll)
    {
        In(*Main, "act_SiteSelect", [=](QWidget& dialog) {
            if (showAll)
                Press(dialog, "cbx_SiteFilter");
            Press(dialog, "btn_Ok");
        });
    }

    void AddPlant()
    {
        Submit(List("vstOSPNodes").Menu(), "Add Optic Cable",
               {{"cb_STACA", "main"},
                {"cb_STACB", "west"},
                {"se_CableNo", "1"},
                {"cb_NumFibres", "144"},
                {"cb_Route", "A"},
                {"cb_CableType", "OFSO"},
                {"te_Rack", "1a01"}});
        Submit(List("vstIFCNodes").Menu(), "Add IFC Cable",
               {{"cb_Route", "A"}, {"cb_NumPorts", "12"}, {"te_OS_Rack", "1a02"}, {"te_EQ_Rack", "2a01"}});
        // The system comes before its ports, which are added from the port list afterwards. Names
        // and racks are typed in small letters throughout, and ExpectPatches() wants them in
        // capitals.
        Submit(List("vstSYSNodes").Menu(), "Add System", {{"edt_NodeName", "MAIN-DWDM-01"}, {"cb_NodeType", "DWDM"}});
        Submit(List("vstSYSPorts").Menu(), "Add Ports/s", {{"cxte_Rack", "2a02"}, {"cxse_NumPorts", "2"}});
        // Three entries counted up from "otu 1" give names with four-digit numbers. Patch() uses
        // the second, "MAIN-WEST OTU 0002".
        Submit(List("vstTraffic").Menu(), "Add Series",
               {{"edt_FirstTraffic", "main-west otu 1"}, {"se_NumEntries", "3"}});
    }

    /// In a patch dialog: picks two neighbouring ports of the first node that the filter button leaves.
    static void PickPairAndOk(QWidget& dialog, const QString& treeName, const QString& filter, int firstRow)
    {
        Press(dialog, filter);
        const TListDriver tree(dialog, treeName);
        // The rows are children of the first node. The second click needs Ctrl, or it would
        // replace the first port instead of joining it.
        tree.Click(tree.Index(firstRow, tree.Index(0)));
        tree.Click(tree.Index(firstRow + 1, tree.Index(0)), Qt::ControlModifier);
        Press(dialog, "btn_Ok");
    }

    void Patch()
    {
        // Fibres 1 and 2 go to the OSP side of the IFC cable, then the two system ports to its
        // other side. One traffic entry serves all four patches.
        for (const auto& step : {std::pair("vstOSPPorts", "sbtn_IFC_OSP"), std::pair("vstSYSPorts", "sbtn_IFC_SYS")}) {
            InDialog(List(step.first).Select({0, 1}).Menu(0), "Patch Add", [&](QWidget& dialog) {
                Type(dialog, "vyxcb_Traffic", "main-west otu 0002");
                PickPairAndOk(dialog, "vstPatchAdd", step.second, 0);
            });
        }
        // Rows count from 0, so the move takes the patches from rows 0 and 1 to rows 4 and 5,
        // which are P5 and P6. The swap then crosses them: P5 leads to 1A02S1P2 and P6 to
        // 1A02S1P1.
        const TListDriver fibres = List("vstOSPPorts");
        InDialog(fibres.Select({0, 1}).Menu(0), "Patch Move",
                 [](QWidget& dialog) { PickPairAndOk(dialog, "vstPatchMove", "sbtn_OSP", 4); });
        Submit(fibres.Select({4, 5}).Menu(4), "Patch Swap");
        // Changing the rack after patching shows that patch positions follow the port: they are
        // expected to begin with 1A05, not with the 1A01 the cable was added with.
        Submit(fibres.SelectAll().Menu(0), "Rack", {{"edt_Rack", "1a05"}});
        Submit(fibres.SelectAll().Menu(0), "Remote STAC", {{"edt_RemoteStac", "west"}, {"se_Distance", "12.5"}});
    }

    // Run on both days, so it checks first what the window shows after the edits and then what a
    // new client loads from the server.
    void ExpectPatches() const
    {
        const TListDriver patches = List("vstPatch");
        EXPECT_THAT(patches.Column("From Position"), ElementsAre("1A05S1D2P5", "1A05S1D2P6", "2A01S1P1", "2A01S1P2"));
        EXPECT_THAT(patches.Column("To Position"),
                    ElementsAre("1A02S1P2", "1A02S1P1", "TXO 2A02S1C1P1", "RXI 2A02S1C1P1"));
        EXPECT_THAT(patches.Column("Traffic Name"), testing::Each("MAIN-WEST OTU 0002"));
    }

    void CheckSite()
    {
        In(*Main, "act_SiteErrorCheck", [](QWidget& dialog) {
            Press(dialog, "btn_Ok");
            const TListDriver tree(dialog, "vstErrors");
            // indexBelow() steps through visible rows only, so everything has to be expanded
            // before counting. A single finding would make the total more than 17.
            tree.View().expandAll();
            int rows = 0;
            for (QModelIndex row = tree.Index(0); row.isValid(); row = tree.View().indexBelow(row))
                ++rows;
            EXPECT_EQ(rows, 5 + 12) << "sections and categories, and not one finding";
        });
    }

    void ExportWorkbook()
    {
        Trigger(*Main, "act_GenerateRecords");
        Prompts.OnSaveFile = [this](auto&&...) { return TSaveChoice{(Dir / "site.xlsx").c_str(), 0}; };
        Trigger(*Main, "act_ExportRecords");
        // The workbook is opened by a separate library, which shows that it is a valid file and
        // gives the sheet names in their order.
        const char* listSheets =
            "import sys, openpyxl; print(*openpyxl.load_workbook(sys.argv[1]).sheetnames, sep='|')";
        EXPECT_EQ(RunCommand({"/usr/bin/python3", "-c", listSheets, Dir / "site.xlsx"}).Output,
                  "A-Route|WEST-O-01-144|MAIN-MAIN TF01\n");
    }

    void PrintTails()
    {
        Prompts.OnPrinter = [this](QPrinter& printer) {
            printer.setOutputFileName((Dir / "tails.pdf").c_str());
            return true;
        };
        InDialog(List("vstPatch").SelectAll().Menu(0), "Print Tail Labels", [](QWidget& dialog) {
            // The preview opens while OK is still being handled, so its script is nested in that
            // of the label dialog.
            InDialog([&] { Press(dialog, "btn_OK"); }, [](QWidget& preview) { Trigger(preview, "act_Print"); });
        });
        EXPECT_THAT(Prompts.Said(), ElementsAre(StartsWith("Total label length used = ")));
        EXPECT_THAT(PdfTexts(Dir / "tails.pdf"), Contains(HasSubstr("OTU 0002 | 1A05S1D2P5 1A02S1P2")));
    }

    void ArrangeColumns()
    {
        const TListDriver fibres = List("vstOSPPorts");
        fibres.View().setColumnWidth(3, 123);
        // moveSection() takes visual positions. No column has been moved yet, so position 11 is
        // also logical column 11, the number by which the next day looks it up.
        fibres.View().header()->moveSection(11, 1);
        InDialog([&] { fibres.RightClickHeader("Rack"); },
                 [](QWidget& chooser) {
                     Find<QListWidget>(chooser, "CheckListBox1").item(10)->setCheckState(Qt::Unchecked);
                     Press(chooser, "btn_Ok");
                 });
    }

    TTestServer Server;
    TTempDir Dir;
    TTestPrompts Prompts;
    // Set afresh in each run and owned by the client, so it must not be used once RunClient() has
    // returned.
    TVestrum* Main = nullptr;
};

TEST_F(DaysWork, SettingsThatCannotBeSavedAreReported)
{
    // A directory under the settings file's name makes the save fail whatever rights the test runs
    // with. The client must still start, and report it once.
    std::filesystem::create_directory(Dir / cConfigFile);
    RunAndExit("", [] {});
    EXPECT_THAT(Prompts.Said(), ElementsAre(HasSubstr("Config.json\": Is a directory")));
}

TEST_F(DaysWork, FromAnEmptyDatabaseToPrintedLabels)
{
    // The order matters: sites must exist before one is selected, plant before it is patched, and
    // patches before they are checked, exported and printed.
    RunAndExit("", [this] {
        AddUserAndSites();
        SelectSite(true);
        AddPlant();
        Patch();
        ExpectPatches();
        CheckSite();
        ExportWorkbook();
        PrintTails();
        ArrangeColumns();
    });
    // A second client on the same server and directory. The name already filled in at login, the
    // patches and the column layout can only come from what the first run stored.
    RunAndExit(TTestServer::cAdminName, [this] {
        SelectSite(false);
        ExpectPatches();
        const QHeaderView& header = *List("vstOSPPorts").View().header();
        EXPECT_EQ(header.sectionSize(3), 123);
        EXPECT_EQ(header.visualIndex(11), 1);
        EXPECT_TRUE(header.isSectionHidden(10));
        Snapshot(*Main, "main-next-day");
    });
}

} // namespace
} // namespace quorrel::test
