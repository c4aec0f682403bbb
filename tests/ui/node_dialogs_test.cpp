/*
 * Tests the dialogs that add, edit and delete cables, systems and ports, and the batch dialogs
 * that change several ports at once. Most tests open the site in the main window, choose an item
 * from a list's menu, fill in the dialog and compare the lists or the stored records. InDialog
 * tells whether the script closed the dialog, which separates a refused entry from an accepted
 * one. TLossyConnection stands between a session and the real connection to lose the answer to a
 * batch.
 */
#include "ui/ifc/ifc_cable_add_dialog.h"
#include "ui/support/window_test.h"

#include <QTest>

namespace quorrel::test {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::HasSubstr;

using NodeDialogs = TWindowTest;

/// A real connection that breaks during the first batch: before the server has it, or after.
class TLossyConnection : public IConnection, private IRecordStore {
public:
    // Keeps a reference to the real connection, which must outlive this one. With arrives set, the
    // first batch is saved before the failure, otherwise it is dropped.
    TLossyConnection(IConnection& real, bool arrives) : FReal(real), FArrives(arrives) {}

    TID UserID() const override { return FReal.UserID(); }
    // Hands out this object in place of the real store, so that batches pass through BatchSend
    // below. The services come straight from the real connection and never fail here.
    IRecordStore& Orm() override { return *this; }
    ISiteService& SiteService() override { return FReal.SiteService(); }
    INodeService& NodeService() override { return FReal.NodeService(); }
    ITrafficService& TrafficService() override { return FReal.TrafficService(); }
    std::optional<TRefusal> LastRefusal() const override { return FReal.LastRefusal(); }

private:
    // Reads pass through even after the failure, so the dialog can find out what the server really
    // has.
    void ReadRows(const TTable& table, std::string_view where, const TParams& params, const TRowSink& sink) override
    {
        FReal.Orm().ReadRows(table, where, params, sink);
    }
    TResultTable ExecuteList(std::string_view sql) override { return FReal.Orm().ExecuteList(sql); }
    TOutcome Apply(const TChange& change) override { return FReal.Orm().Apply(change); }

    TOutcome BatchSend(const TBatch& batch) override
    {
        // The count is compared before it goes up: the first call sees 0 and breaks, and later
        // calls see 1 or more and go through.
        if (FBatches++ > 0)
            return FReal.Orm().BatchSend(batch);
        // When the batch is not to arrive, the first half is true and the send is never evaluated.
        // When it is, the send must succeed.
        EXPECT_TRUE(!FArrives || FReal.Orm().BatchSend(batch));
        // The same exception in both cases, so the caller cannot tell from it whether the batch
        // was saved.
        throw TWriteInDoubt("No answer.");
    }

    IConnection& FReal;
    const bool FArrives;
    int FBatches = 0;
};

TEST_F(NodeDialogs, NewOspCable)
{
    OpenSite();
    InDialog(List("vstOSPNodes").Menu(), "Add Optic Cable", [&](QWidget& dialog) {
        // Reads the fields that depend on the shelf type, so one comparison covers all of them
        // after each change of type.
        const auto presets = [&] {
            return TStrings{Text(dialog, "lbl_SB"),       Text(dialog, "se_CDFVR"),    Text(dialog, "lbl_Positions"),
                            Text(dialog, "cb_Positions"), Text(dialog, "cb_Interval"), Text(dialog, "lbl_UpDown")};
        };
        Type(dialog, "cb_ShelfType", "FACT");
        EXPECT_THAT(presets(), ElementsAre("Shelf", "0", "Pos/Shelf", "48", "1", "Shelves Count"));
        // Its value is still read as 0 above, since the field is hidden and not removed.
        EXPECT_FALSE(Find(dialog, "se_CDFVR").isVisible());
        Type(dialog, "cb_ShelfType", "ODF");
        EXPECT_THAT(presets(), ElementsAre("Block", "1", "Pos/Row", "12", "1", "Blocks Count"));
        Type(dialog, "cb_ShelfType", "3M");

        // Adds the far end's site from within the cable dialog. The new STAC can then be entered
        // for the B end below without reopening the dialog.
        InDialog([&] { Press(dialog, "btn_AddSite"); },
                 [](QWidget& site) {
                     Type(site, "edt_SiteStac", "west");
                     Press(site, "btn_Ok");
                 });
        // The single letter "m" is enough to find MAIN, as the saved row shows.
        Fill(dialog, {{"cb_STACA", "m"},
                      {"cb_STACB", "west"},
                      {"se_CableNo", "3"},
                      {"cb_Route", "B"},
                      {"cb_CableType", "OFSU"},
                      {"te_Rack", "1a01"},
                      {"cb_Termination", "E2000"},
                      {"mo_Notes", "duct 4"}});
        // Empty, not a number, one over 20000, and a number too large for 32 bits. Each must give
        // one message and leave the dialog open.
        for (const char* bad : {"", "4x", "20001", "99999999999"}) {
            Type(dialog, "cb_NumFibres", bad);
            Press(dialog, "btn_Ok");
            EXPECT_THAT(Prompts.Said(), ElementsAre(HasSubstr("ibres"))) << bad;
        }
        Type(dialog, "cb_NumFibres", "48");
        Snapshot(dialog, "osp-cable-add");
        Press(dialog, "btn_Ok");
    });
    ASSERT_EQ(List("vstOSPNodes").RowCount(), 1);
    // The name is made from both STACs, the type, the cable number padded to two digits and the
    // fibre count: 3 and 48 give "03/48".
    EXPECT_THAT(List("vstOSPNodes").Row(0), ElementsAre("OFSU", "3", "48", "B", "MAIN", "WEST", "MAIN-WEST OFSU 03/48",
                                                        "duct 4", _, "admin", _, "admin", "1", "1", "OSP"));
    const TStrings labels = List("vstOSPPorts").Column("Port Label");
    ASSERT_EQ(labels.size(), 48u);
    // Checking both ends of the list shows that numbering starts at port 1 and runs over from one
    // D to a later one.
    EXPECT_EQ(labels.front() + ' ' + labels.back(), "1A01S1D2P1 1A01S1D4P24");
    const TOrmPort port = Site.Port(1, 48);
    EXPECT_EQ(std::tie(port.TermType, port.SubShelf, port.CreatedBy), std::tuple(omE2000, -1, "admin"));
}

TEST_F(NodeDialogs, NewIfcCable)
{
    // Takes number 5, so the dialog has to offer 6 for the new cable, which the script never
    // types.
    Site.AddIfcCable(5, 1);
    OpenSite();
    InDialog(List("vstIFCNodes").Menu(), "Add IFC Cable", [&](QWidget& dialog) {
        // The values that the dialog starts with, joined to be compared at once: 48 ports, FOMS
        // and 48 positions.
        EXPECT_EQ(Text(dialog, "cb_NumPorts") + Text(dialog, "cb_OS_ShelfType") + Text(dialog, "cb_EQ_Positions"),
                  "48FOMS48");
        Fill(dialog, {{"cb_NumPorts", "30"},
                      {"cb_Equipment", "Mux"},
                      {"te_OS_Rack", "1a"},
                      {"cb_OS_ShelfType", "Breakout"},
                      {"te_EQ_Rack", "2b"},
                      {"cb_EQ_ShelfType", "OFTP 4F"},
                      {"se_EQ_CDFVR", "3"}});
        Snapshot(dialog, "ifc-cable-add");
        Press(dialog, "btn_Ok");
    });
    // The message comes up on the way, but the cable is added all the same.
    EXPECT_THAT(Prompts.Said(), ElementsAre("Cannot have a Breakout here"));
    const TListDriver cables = List("vstIFCNodes"), ports = List("vstIFCPorts");
    // The port lists show the selected cable, so the new one in row 1 must be selected before its
    // labels are read.
    cables.Select({1});
    EXPECT_THAT(cables.Row(1),
                ElementsAre("Mux", "6", "30", "", "MAIN", "MAIN", "MAIN-MAIN TF0006", _, _, _, _, _, _, _, "IFC"));
    EXPECT_EQ(ports.Column("Port Label (OSP)").back() + ' ' + ports.Column("Port Label (EQU)").back(),
              "1AS1P30 2BS3F3P6");
}

TEST_F(NodeDialogs, ABrokenConnectionLeavesOneWholeCableOrNone)
{
    // The first try asks for 48 ports at both ends, 96 in all, and the second for 12, which makes
    // 24. Pressing OK again must leave just those 24, whether or not the first batch was saved.
    // Cancelling leaves the 96 that arrived or nothing, and returns mrOutdated both times because
    // the caller cannot rely on what it has loaded.
    const struct {
        bool Arrives;
        const char* Button;
        TModalResult Result;
        std::size_t Ports;
    } cases[] = {{true, "btn_Ok", mrOK, 24},
                 {false, "btn_Ok", mrOK, 24},
                 {true, "btn_Cancel", mrOutdated, 96},
                 {false, "btn_Cancel", mrOutdated, 0}};
    for (const auto& c : cases) {
        // A new site for each case, so cables left by an earlier one do not enter the counts.
        TSiteFixture site(Admin->Orm());
        TLossyConnection connection(*Admin, c.Arrives);
        TSession session(Prompts, Config, connection);
        session.SiteData.LoadData(site.SiteID());
        site.AddIfcCable(1, 0); // Of the name that the new one gets, by the same user, and not in the loaded site.
        // The older cable now matches the new one in creator as well as name. The dialog must not
        // take it for the batch that may have arrived.
        Server.ExecuteSql("UPDATE Node SET CreatedBy = 'admin'");

        InDialog([&] { EXPECT_EQ(TIFCCableAdd::Execute(session), c.Result); },
                 [&](QWidget& dialog) {
                     Press(dialog, "btn_Ok");
                     EXPECT_THAT(Prompts.Said(), ElementsAre(HasSubstr("No answer")));
                     // Changed after the failure, so a retry cannot simply accept a first batch
                     // that did arrive.
                     Type(dialog, "cb_NumPorts", "12");
                     Press(dialog, c.Button);
                 });
        const TLinkedSite saved = site.Load();
        // The older cable without ports is there in every case, so 2 means that one new cable was
        // saved and not two.
        EXPECT_EQ(saved.ListNodes().size(), c.Ports > 0 ? 2u : 1u);
        EXPECT_EQ(saved.ListPorts().size(), c.Ports);
        // All ports must hang on the last cable. If none was added, that is the older one, which
        // has 0.
        EXPECT_EQ(saved.PortsOf(saved.ListNodes().back().ID).size(), c.Ports);
    }
}

TEST_F(NodeDialogs, EditingACableKeepsWhatIsNotInTheLists)
{
    const TID cable = Site.AddOspCable(1, 24); // No site has the STAC of its far end.
    // A type and a route that the dialog's lists do not offer. Saving must keep both and not
    // replace them with a listed value.
    Server.ExecuteSql("UPDATE Node SET NodeType = 'Aerial', Route = 255");
    OpenSite();
    InDialog(List("vstOSPNodes").Menu(0), "Edit Optic Cable", [&](QWidget& dialog) {
        Type(dialog, "cb_NumFibres", "48");
        Snapshot(dialog, "cable-edit");
        // Return in a field submits the dialog in the same way as OK.
        QTest::keyClick(&Find(dialog, "se_CableNo"), Qt::Key_Return);
    });
    const TOrmNode edited = *Admin->Orm().Retrieve<TOrmNode>(cable);
    EXPECT_EQ(std::tie(edited.NodeName, edited.Route, edited.EditedBy),
              std::tuple("MAIN-WEST Aerial 01/48", 255, "admin"));
    // The new fibre count changes the cable's record and name, but adds no ports: there are still
    // 24.
    EXPECT_EQ(List("vstOSPPorts").RowCount(), 24);

    InDialog(List("vstOSPNodes").Menu(0), "Delete Optic Cable", [&](QWidget& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Delete Optic Cable");
        EXPECT_FALSE(Find(dialog, "cb_STACA").isEnabled());
        Snapshot(dialog, "cable-delete");
        Press(dialog, "btn_Ok");
    });
    // The site had ports on this cable only, so an empty table shows that they went with it.
    EXPECT_TRUE(Admin->Orm().RetrieveList<TOrmPort>().empty());
}

TEST_F(NodeDialogs, NewSystemWithPorts)
{
    OpenSite();
    InDialog(List("vstSYSNodes").Menu(), "Add System", [&](QWidget& dialog) {
        // Nothing is filled in, yet only the missing name is reported. The type is reported on the
        // next press, once there is a name.
        Press(dialog, "btn_Ok");
        Type(dialog, "edt_NodeName", "Mux 1");
        Press(dialog, "btn_Ok");
        EXPECT_THAT(Prompts.Said(), ElementsAre("System name must have a value", "System type must have a value"));
        Type(dialog, "cb_NodeType", "Roadm");
        Snapshot(dialog, "system-add");
        Press(dialog, "btn_Ok");
    });
    const TListDriver ports = List("vstSYSPorts");
    // False because the script leaves the dialog open after correcting the termination, so these
    // entries count as cancelled.
    EXPECT_FALSE(InDialog(ports.Menu(), "Add Ports/s", [&](QWidget& dialog) {
        Fill(dialog, {{"cxte_Rack", "2a"}, {"cxse_SubShelf", "0"}, {"cxse_FirstPort", "7"}, {"cxcb_TermType", "LC"}});
        Press(dialog, "btn_Ok");
        EXPECT_THAT(Prompts.Said(), ElementsAre(HasSubstr("is not a termination")));
        Type(dialog, "cxcb_TermType", "DIN");
        Snapshot(dialog, "system-ports-add");
    }));
    Submit(ports.Menu(), "Add Ports/s"); // With the entries that were cancelled.
    Submit(ports.Menu(), "Add Ports/s", {{"cxte_CustPort", "osc"}, {"cxcb_PortType", "No Direction"}});
    // The remembered entries gave a pair, TXO and RXI, on port 7. The entry with no direction gave
    // a single port, listed under its custom name in capitals.
    EXPECT_THAT(ports.Column("Port Label"), ElementsAre("OSC", "TXO 2AS1P0/1/7", "RXI 2AS1P0/1/7"));

    // Changes the type between the two ways of adding ports, so that the System column can tell
    // them apart further down.
    Submit(List("vstSYSNodes").Menu(0), "Edit System", {{"cb_NodeType", "Splitter"}});
    InDialog(ports.Menu(), "Add Splitter Ports", [&](QWidget& dialog) {
        Fill(dialog, {{"cxte_Rack_IN", "r1"}, {"cxse_Shelf_IN", "4"}});
        Snapshot(dialog, "splitter-ports-add");
        Press(dialog, "btn_Ok");
    });
    // The three ports from before and the 36 that the splitter dialog adds in one go.
    ASSERT_EQ(ports.RowCount(), 3 + 12 + 24);
    EXPECT_THAT(ports.Column("Custom Port"), testing::IsSupersetOf({"R1S4P1 IN", "R1S4P24 OUT 2"}));
    // Ports that existed before the change still say Roadm, and the new ones say Splitter.
    EXPECT_EQ(ports.Column("System")[0] + ' ' + ports.Column("System")[1], "Roadm Splitter");
}

TEST_F(NodeDialogs, ARefusalIsAlwaysReported)
{
    Site.AddOspCable(1, 4);
    Site.AddIfcCable(1, 4);
    Site.AddSystem("mux", 1);
    // A reader can load the site but is refused every change, so the rows are still there for each
    // later case.
    OpenSiteAsReader();
    const struct {
        const char* List;
        const char* Item;
        const char* Message;
        // Whether the dialog closes after the refusal. The dialogs differ in this, and the message
        // must come either way.
        bool Closes;
    } cases[] = {
        {"vstIFCNodes", "Add IFC Cable", "Error adding record", true},
        {"vstIFCNodes", "Edit IFC Cable", "Error updating record", false},
        {"vstOSPNodes", "Delete Optic Cable", "Error deleting record", false},
        {"vstSYSNodes", "Edit System", "Error updating system", true},
        {"vstSYSNodes", "Delete System", "Error deleting system", true},
        {"vstSYSPorts", "Add Ports/s", "Failed to add system ports", true},
        {"vstSYSPorts", "Add Splitter Ports", "Failed to add system ports", true},
        {"vstSYSPorts", "Delete Port/s", "Error deleting ports", false},
        {"vstSYSPorts", "Card", "Error updating Card", false},
        {"vstOSPPorts", "Direction", "Error updating Directions", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(InDialog(List(c.List).Menu(0), c.Item, [](QWidget& dialog) { Press(dialog, "btn_Ok"); }), c.Closes)
            << c.Item;
        EXPECT_THAT(Prompts.Said(), ElementsAre(c.Message));
        // The detail names the user or role that was refused, beside the general message.
        EXPECT_THAT(Prompts.LastDetail, HasSubstr("reader")) << c.Item;
    }
}

TEST_F(NodeDialogs, BatchEditsChangeOnlyTheSelectedPorts)
{
    const TID system = Site.AddSystem("mux", 3);
    const TID cable = Site.AddOspCable(1, 2);
    OpenSite();
    const TListDriver ports = List("vstSYSPorts");
    // Selects rows 1 and 2, which are ports 2 and 3, anew before each edit. Port 1 stays out as
    // the control.
    const auto menu = [&] { return ports.Select({1, 2}).Menu(); };
    Submit(menu(), "Termination", {{"cb_Termination", "SC/APC"}});
    // The rack keeps its leading space and only becomes capitals, whereas the custom port and the
    // notes below also lose the spaces around them.
    Submit(menu(), "Rack", {{"edt_Rack", " 3b"}});
    Submit(menu(), "Shelf", {{"se_SB", "0"}});
    Submit(menu(), "Card", {{"se_CDFVR", "8"}});
    Submit(menu(), "Direction", {{"cb_Direction", "RXI"}});
    Submit(menu(), "Remote STAC", {{"edt_RemoteStac", "west"}, {"se_Distance", "1.234"}});
    Submit(menu(), "Custom Port", {{"edt_CustomPort", " osc "}});
    Submit(menu(), "Sub-Shelf", {{"se_SubShelf", "2"}});
    Submit(List("vstOSPPorts").Menu(1), "Notes", {{"mo_Notes", " bent \n"}});

    for (const int portNo : {2, 3}) {
        const TOrmPort p = Site.Port(system, portNo);
        // Checked after all the edits, so it also shows that no dialog undid what an earlier one
        // had set. The position must still be each port's own number.
        EXPECT_EQ(std::tie(p.TermType, p.Rack, p.SB, p.CDFVR, p.PortDir, p.RSST, p.Distance, p.CustPort, p.SubShelf,
                           p.PortPos, p.EditedBy),
                  std::tuple(omSCAPC, " 3B", 0, 8, pdRXI, "WEST", 1.234, "OSC", 2, portNo, "admin"));
    }
    // Still the name the fixture wrote, so no edit touched the port that was not selected.
    EXPECT_EQ(Site.Port(system, 1).EditedBy, "fixture");
    EXPECT_EQ(Site.Port(cable, 2).Notes, "bent");
}

TEST_F(NodeDialogs, BatchEditsCheckTheirValue)
{
    Site.AddSystem("mux", 1);
    OpenSite();
    // In order: menu item, window title, field, text typed, message, and the field's text
    // afterwards.
    const char* const cases[][6] = {
        {"Rack", "Edit Rack", "edt_Rack", "", "Rack must have a value", ""},
        {"Shelf", "Edit Shelf", "se_SB", "-1", "SB cannot be less than 0", "-1"},
        {"Card", "Edit Card", "se_CDFVR", "-1", "Card cannot be less than 0", "-1"},
        {"Sub-Shelf", "Edit Shelf", "se_SubShelf", "-2", "Shelf cannot be less than -1", "-1"},
    };
    for (const auto& c : cases) {
        // False in each case, as a refused value must keep the dialog open.
        EXPECT_FALSE(InDialog(List("vstSYSPorts").Menu(0), c[0], [&](QWidget& dialog) {
            EXPECT_EQ(dialog.windowTitle(), c[1]);
            EXPECT_EQ(dialog.focusWidget(), &Find(dialog, c[2]));
            Snapshot(dialog, std::string("batch-") + c[2]);
            Type(dialog, c[2], c[3]);
            Press(dialog, "btn_Ok");
            EXPECT_THAT(Prompts.Said(), ElementsAre(c[4]));
            // The sub-shelf was typed as -2 and must read -1 afterwards, the lowest value allowed.
            // The other fields keep what was typed.
            EXPECT_EQ(Text(dialog, c[2]), c[5]);
        }));
    }
}

TEST_F(NodeDialogs, ChangeTrafficAndPortDeleteReachThePartner)
{
    const TID system = Site.AddSystem("mux", 4);
    Site.AddTraffic("TWIN");
    // Has the same name as the traffic before it, so a lookup by name alone would find the wrong
    // one.
    const TID second = Site.AddTraffic("TWIN");
    const TID other = Site.AddTraffic("OTHER");
    // Two patched pairs, 1 with 2 and 3 with 4, both carrying the second TWIN.
    Site.Patch(Site.Port(system, 1), Site.Port(system, 2), second);
    Site.Patch(Site.Port(system, 3), Site.Port(system, 4), second);
    OpenSite();
    const TListDriver ports = List("vstSYSPorts");

    // Submitted without a change. The port must keep the ID it had.
    Submit(ports.Menu(0), "Change Traffic");
    EXPECT_EQ(Site.Port(system, 1).TrafficID, second) << "not the first of that name";
    InDialog(ports.Menu(0), "Change Traffic", [&](QWidget& dialog) {
        Type(dialog, "cb_Traffic", "");
        Press(dialog, "btn_Ok");
        EXPECT_EQ(Prompts.Said().size(), 1u);
        // Enough to find OTHER, since no other traffic here begins with that letter.
        Type(dialog, "cb_Traffic", "o");
        Snapshot(dialog, "batch-traffic");
        Press(dialog, "btn_Ok");
    });
    // Only port 1 was selected. Port 2 changes too because the two are patched together.
    EXPECT_EQ(Site.Port(system, 2).TrafficID, other);

    // Takes both ends of the first pair but only port 3 of the second, so port 4 is left without
    // its partner.
    InDialog(ports.Select({0, 1, 2}).Menu(), "Delete Port/s", [&](QWidget& dialog) {
        EXPECT_THAT(TListDriver(dialog, "ListView1").Row(2), ElementsAre("2A02S1C1P3 (mux - 2A02S1C1P3)", "TWIN"));
        Snapshot(dialog, "batch-delete");
        Press(dialog, "btn_Ok");
    });
    EXPECT_THAT(ports.Column("Port"), ElementsAre("4"));
    // Port 4 must lose both the patch to the deleted port and the traffic that ran over it.
    EXPECT_EQ(Site.Port(system, 4).PatchedToID + Site.Port(system, 4).TrafficID, 0);
}

} // namespace
} // namespace quorrel::test
