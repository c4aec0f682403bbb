/*
 * Stores cables and their ports on a test server, has label reports built for the selected cables,
 * and compares them page by page as text. AddCable must come before AddPorts, which fills the
 * cable added last. OSP and IFC then pass the current selection to the builders. Clearing the
 * selection leaves the cables in the store, which lets a test show that unselected ones stay out
 * of a report.
 */
#include "labels/ifc_labels.h"
#include "labels/osp_labels.h"

#include "labels/report_reading.h"
#include "support/test_server.h"

#include <gmock/gmock.h>

#include <deque>

namespace quorrel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Fibres First to Last, on the positions from 1 on.
struct TFibres {
    int First;
    int Last;
    TShelfType ShelfType;
    std::string Rack;
    int SB;
    int CDFVR;
    std::string RSST;
    double Distance = 0;
};

class CableLabels : public testing::Test {
protected:
    IRecordStore& Store() { return FConnection->Orm(); }

    /// From AAAA to BBBB. It becomes the last cable of the selection.
    void AddCable(TEnumNode kind, int number, int fibres, TNodeRoute route = nrA)
    {
        TOrmNode& cable = FCables.emplace_back(TOrmNode{{}, 1, kind, "OFSO", number, fibres, route, "AAAA", "BBBB"});
        // The ID given by the store is copied back, because AddPorts writes it into each port as
        // NodeID.
        cable.ID = Store().Add(cable).ID;
        FSelection.push_back(&cable);
    }

    // Positions start again at 1 in each group: fibres 25 to 48 get positions 1 to 24. Labels
    // therefore show different numbers for fibres and positions.
    void AddPorts(TPortType type, std::initializer_list<TFibres> groups)
    {
        TBatch batch;
        for (const TFibres& group : groups)
            for (int fibre = group.First; fibre <= group.Last; ++fibre)
                batch.Add(TOrmPort{.SiteID = 1,
                                   .NodeID = FCables.back().ID,
                                   .PortType = type,
                                   .PortNo = fibre,
                                   .Rack = group.Rack,
                                   .SB = group.SB,
                                   .ShelfType = group.ShelfType,
                                   .CDFVR = group.CDFVR,
                                   .PortPos = fibre - group.First + 1,
                                   .RSST = group.RSST,
                                   .Distance = group.Distance});
        // A failed assertion leaves only this method, and the test that called it runs on.
        ASSERT_TRUE(Store().BatchSend(batch));
    }

    TLines OSP(const TOSPLabelChoice& choice)
    {
        TLabelReport report(cRuler);
        AddOSPLabels(report, Store(), FSelection, choice);
        return PageTexts(report);
    }

    TLines IFC(const TIFCLabelChoice& choice)
    {
        TLabelReport report(cRuler);
        AddIFCLabels(report, Store(), FSelection, choice);
        return PageTexts(report);
    }

    TTestServer FServer;
    std::unique_ptr<IConnection> FConnection = FServer.Connect();
    // A deque keeps its elements in place when it grows at the end; in a vector the pointers in
    // FSelection would dangle after a reallocation.
    std::deque<TOrmNode> FCables;
    TOrmNodeArray FSelection;
};

TEST_F(CableLabels, OSPLabelsComeInOrderForTheSelectedCablesOnly)
{
    AddCable(enOSP, 1, 12);
    AddPorts(ptOSP, {{1, 12, st3M, "R1", 9, 9, "NOPE"}});
    FSelection.clear();
    AddCable(enOSP, 3, 24);
    AddPorts(ptOSP, {{1, 24, st3M, "R1", 2, 3, "XXXX", 1.5}});

    const std::string cable = "AAAA-BBBB OFSO  3/24 F1-24";
    EXPECT_THAT(OSP({}), ElementsAre("SHELF 2", "D3", cable, cable, "FIB 1-24 XXXX 1.500KM"));
    EXPECT_THAT(OSP({false, true, false, false, false}), ElementsAre("D3"));
    EXPECT_THAT(OSP({false, false, false, true, false}), ElementsAre(cable));
}

TEST_F(CableLabels, OSPLabelsLeaveOutFramesAndUnnumberedPlaces)
{
    AddCable(enOSP, 10, 144);
    // Shelf 4 is on two racks and gets a label for each. The group with shelf 0 and drawer 0 gets
    // just its cable text, and the block and ODF groups get nothing, though they have a STAC.
    AddPorts(ptOSP, {{1, 2, stFACT, "R1", 4, 1},
                     {3, 4, stMFPS, "R2", 4, 2},
                     {5, 6, stFOMS, "R2", 0, 0},
                     {7, 8, stBlock, "R3", 1, 3, "XXXX"},
                     {9, 10, stODF, "R3", 2, 4, "XXXX"}});
    EXPECT_THAT(OSP({.DrawerLabels = false}),
                ElementsAre("SHELF 4", "SHELF 4", "D1", "D2", "AAAA-BBBB OFSO 10/144 F5-6",
                            "AAAA-BBBB OFSO 10/144 F1-2", "AAAA-BBBB OFSO 10/144 F3-4"));
}

TEST_F(CableLabels, AnEndSTACRunEndsWithItsSTACItsDrawerOrItsCable)
{
    AddCable(enOSP, 1, 48);
    // Fibres 1 to 12 make one run: the blank STAC of 7 and 8 does not break it, and the distance
    // is that of the first fibre, 2, not 9. Fibres 13 to 24 and 25 to 48 differ only in their
    // drawer, which is enough to part them.
    AddPorts(ptOSP, {{1, 6, st3M, "R1", 1, 1, "YYYY", 2},
                     {7, 8, st3M, "R1", 1, 1, ""},
                     {9, 12, st3M, "R1", 1, 1, "YYYY", 9},
                     {13, 24, st3M, "R1", 1, 1, "XXXX", 3.25},
                     {25, 48, st3M, "R1", 1, 2, "XXXX", 3.25}});
    AddCable(enOSP, 2, 12);
    AddPorts(ptOSP, {{1, 6, st3M, "R2", 1, 2, "XXXX", 7}});
    AddCable(enOSP, 3, 12);
    // This text would differ from that of fibres 1 to 12 of the first cable only in case, and the
    // two give one page. The pages follow the order of their texts, so 1-12 comes before 1-6.
    AddPorts(ptOSP, {{1, 12, st3M, "R3", 1, 1, "yyyy", 2}});
    EXPECT_THAT(OSP({false, false, false, false, true}),
                ElementsAre("FIB 1-12 YYYY 2.000KM", "FIB 1-6 XXXX 7.000KM", "FIB 13-24 XXXX 3.250KM",
                            "FIB 25-48 XXXX 3.250KM"));
}

TEST_F(CableLabels, TFLabelsPairTheTwoEndsOfTheSameFibres)
{
    AddCable(enIFC, 8, 12);
    AddPorts(ptIFC_EQU, {{1, 12, stFOMS, "E2", 1, 1}});
    AddPorts(ptIFC_OSP, {{1, 12, stFACT, "R2", 1, 1}});
    AddCable(enIFC, 7, 48);
    // A pair ends where either end breaks. The equipment side is one group of 48, but the drawers
    // split it, so its positions 25-48 face positions 1-24 of drawer 4. Each pair comes twice,
    // with the ends swapped, and cable 7 comes before cable 8 although it was added later.
    AddPorts(ptIFC_OSP, {{1, 24, st3M, "R1", 2, 5}, {25, 48, st3M, "R1", 2, 4}});
    AddPorts(ptIFC_EQU, {{1, 48, stFOMS, "E1", 3, 1}});
    EXPECT_THAT(IFC({true, false, false, false}),
                ElementsAre("TF 0007; ;AAAA  R1S2D5P1-24;BBBB  E1S3P1-24", //
                            "TF 0007; ;BBBB  E1S3P1-24;AAAA  R1S2D5P1-24",
                            "TF 0007; ;AAAA  R1S2D4P1-24;BBBB  E1S3P25-48",
                            "TF 0007; ;BBBB  E1S3P25-48;AAAA  R1S2D4P1-24",
                            "TF 0008; ;AAAA  R2S1P1-12;BBBB  E2S1P1-12", //
                            "TF 0008; ;BBBB  E2S1P1-12;AAAA  R2S1P1-12"));
}

TEST_F(CableLabels, AnEndIsWrittenAsItsShelfTypeHasIt)
{
    // The shelf is 2 and the drawer 5 in each case, so the digits show which field follows which
    // letter. System and slack shelves have no position, and fixed words take its place.
    const std::pair<TShelfType, std::string> cases[] = {
        {stMFPS, "AAAA  RS2P1-4"},  {stBreakout, "AAAA  RS2P1-4"},  {stBlock, "AAAA  RV5B2P1-4"},
        {stODF, "AAAA  RB2R5P1-4"}, {stOFTP_3F, "AAAA  RS2F5P1-4"}, {stOFTP_4F, "AAAA  RS2F5P1-4"},
        {stSystem, "Shelf Type"},   {stSlack, "Shelf Type"},
    };
    for (const auto& [shelfType, expected] : cases) {
        // Earlier cables stay in the store under the same number, so the selection must hold only
        // the new one for page 0 to be its own.
        FSelection.clear();
        AddCable(enIFC, 1, 4);
        AddPorts(ptIFC_OSP, {{1, 4, shelfType, "R", 2, 5}});
        AddPorts(ptIFC_EQU, {{1, 4, stFOMS, "E", 1, 1}});
        EXPECT_EQ(IFC({}).at(0), "TF 0001; ;" + expected + ";BBBB  ES1P1-4");
    }
}

TEST_F(CableLabels, ShelvesRoutesAndFacePlatesFollowInThatOrder)
{
    AddCable(enIFC, 1, 4, nrAB);
    AddPorts(ptIFC_OSP, {{1, 2, stOFTP_3F, "R2", 4, 1}, {3, 4, stOFTP_3F, "R2", 4, 2}});
    AddCable(enIFC, 2, 4, nrB);
    // Each cable here has ports on one side only, so no TF labels appear. The slack shelf 6 gets
    // shelf and face plate labels; the system shelf 5 gets neither.
    AddPorts(ptIFC_EQU, {{1, 2, stSlack, "R1", 6, 3}, {3, 4, stSystem, "R1", 5, 0}});
    // A route outside the enumeration gives no route label, which leaves two pages each for B and
    // A-B.
    AddCable(enIFC, 3, 4, static_cast<TNodeRoute>(cNoMember));
    AddPorts(ptIFC_EQU, {{1, 4, stSystem, "R1", 5, 0}});
    EXPECT_THAT(IFC({}),
                ElementsAre("SHELF 4", "SHELF 6", "ROUTE B", "ROUTE B", "ROUTE A-B", "ROUTE A-B", "3", "1", "2"));
    EXPECT_THAT(IFC({false, false, false, true}), ElementsAre("3", "1", "2"));
}

TEST_F(CableLabels, TheServerIsAskedOnlyWhenThereIsSomethingToAsk)
{
    AddCable(enOSP, 1, 12);
    // From here on a request throws TConnectionError, so an empty report also proves that the
    // server was not asked. The cable had to be stored before this.
    FServer.Stop();
    EXPECT_THROW(OSP({}), TConnectionError);
    EXPECT_THAT(OSP({false, false, false, false, false}), IsEmpty());
    EXPECT_THAT(IFC({false, false, false, false}), IsEmpty());
    FSelection.clear();
    EXPECT_THAT(OSP({}), IsEmpty());
    EXPECT_THAT(IFC({}), IsEmpty());
}

} // namespace
} // namespace quorrel::test
