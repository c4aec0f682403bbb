/*
 * Builds a small site from ports that each test adds, then reads back the tail labels and legends
 * made for them. AddPort fills FPorts, Site links them with fixed traffic and nodes, and Labels
 * runs the builder over them in the order of adding. Labels also notes the page widths in
 * FLengths, which hold the latest call only. PrintPorts, which chooses ports for printing, is
 * tested on the same kind of site.
 */
#include "labels/tail_labels.h"

#include "labels/report_reading.h"

#include <gmock/gmock.h>

namespace quorrel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Each of these three choices switches off two kinds of label and leaves the third at its default.
constexpr TTailLabelChoice cTails{.Legends = false, .LegendsSystem = false};
constexpr TTailLabelChoice cLegends{.Tails = false, .LegendsSystem = false};
constexpr TTailLabelChoice cSystemLegends{.Tails = false, .Legends = false};

class TailLabels : public testing::Test {
protected:
    enum : TID { cCable = 1, cSystem };
    // The first value must be 0, since a port without traffic has TrafficID 0.
    enum : TID { cNoTraffic, cOtu, cOneWord, cPrePatch };

    /// The ports get the IDs 1, 2, 3 ..., which are also their numbers and positions.
    TOrmPort& AddPort(TShelfType shelfType, int shelf, int drawer, TID traffic, TID patchedTo = 0)
    {
        const TID id = std::ssize(FPorts) + 1;
        const bool system = shelfType == stSystem;
        TOrmPort port{.NodeID = system ? cSystem : cCable,
                      .PortType = system ? ptSYS : ptOSP,
                      .PortNo = id,
                      .Rack = "R",
                      .SB = shelf,
                      .ShelfType = shelfType,
                      .SubShelf = cNoSubShelf,
                      .CDFVR = drawer,
                      .PortPos = id,
                      .PatchedToID = patchedTo,
                      .TrafficID = traffic};
        port.ID = id;
        // The reference points into a vector, so it is good only until the next AddPort; callers
        // change the port at once.
        return FPorts.emplace_back(port);
    }

    TLinkedSite Site() const
    {
        return {
            {},
            {{{cOtu}, 0, "AAAA-BBBB OTU 0001", "C-17"}, {{cOneWord}, 0, "SPARE"}, {{cPrePatch}, 0, "Pre-Patch", "x"}},
            {{{cCable}}, {{cSystem}, 0, enSYS, "DWDM"}},
            FPorts};
    }

    /// Of all ports, in the order in which they were added.
    TLines Labels(const TTailLabelChoice& choice)
    {
        // The site is kept in a local because the port pointers belong to it and must last until
        // the report is built.
        const TLinkedSite site = Site();
        TPortArray ports;
        for (const TOrmPort& port : FPorts)
            ports.push_back(site.FindPort(port.ID));
        TLabelReport report(cRuler);
        AddTailLabels(report, site, ports, choice);
        FLengths.clear();
        for (const TLabelPage& page : report.Pages())
            FLengths.push_back(page.PaperWidth);
        return PageTexts(report);
    }

    std::vector<TOrmPort> FPorts;
    std::vector<double> FLengths;
};

TEST_F(TailLabels, NameTheTrafficAndBothPositions)
{
    AddPort(stFOMS, 1, 1, cOtu, 2);
    AddPort(stFOMS, 1, 1, cOneWord, 1);
    AddPort(stFOMS, 1, 1, cPrePatch, 4);
    AddPort(stFOMS, 1, 1, cNoTraffic, 99);
    // A name is split at its first space, and one without a space goes on the second line.
    // Pre-Patch traffic shows the positions on both sides instead of its name. Partner 99 is not
    // in the site, so its position stays blank.
    EXPECT_THAT(Labels(cTails), ElementsAre("AAAA-BBBB;OTU 0001;|;RS1P1;RS1P2", ";SPARE;|;RS1P2;RS1P1",
                                            "RS1P3;RS1P4;|;RS1P3;RS1P4", ";;|;RS1P4;"));

    TTailLabelChoice choice = cTails;
    choice.PositionsBothSides = false;
    choice.CircuitLabels = true;
    // With circuits the whole name moves to the first line and C-17 takes the second. SPARE has no
    // circuit and stays as it was, and the Pre-Patch name and circuit are both left out.
    EXPECT_THAT(Labels(choice), ElementsAre("AAAA-BBBB OTU 0001;C-17;|;RS1P1;RS1P2", ";SPARE;|;RS1P2;RS1P1",
                                            ";;|;RS1P3;RS1P4", ";;|;RS1P4;"));
}

TEST_F(TailLabels, OneLegendForEachDrawerAndTraffic)
{
    AddPort(st3M, 1, 23, cOtu);
    AddPort(st3M, 1, 23, cOtu);
    AddPort(st3M, 12, 3, cOtu); // The same digits, but another drawer.
    AddPort(st3M, 12, 3, cOneWord);
    int shelf = 20;
    // Each type gets a shelf of its own, 21 to 29, so that no two of them can pass for the same
    // drawer.
    for (const auto type : {stFACT, stFOMS, stMFPS, stBlock, stODF, stBreakout, stOFTP_3F, stSystem, stSlack})
        AddPort(type, ++shelf, 1, cNoTraffic);
    EXPECT_THAT(Labels(cLegends), ElementsAre("AAAA-BBBB;OTU 0001", "AAAA-BBBB;OTU 0001", ";SPARE", ";", ";", ";"));
    EXPECT_THAT(FLengths, ElementsAre(35, 35, 35, 21, 21, 21));
}

TEST_F(TailLabels, SystemLegendsAreFor3MDrawersWhoseTrafficEndsOnASystem)
{
    AddPort(stSystem, 5, 6, cOtu);
    AddPort(stSystem, 5, 7, cOtu).CustPort = "TAKEN";
    AddPort(stFACT, 2, 1, cOtu);
    AddPort(st3M, 1, 1, cOneWord);
    AddPort(st3M, 1, 2, cOtu).CustPort = "TAKEN";
    EXPECT_THAT(Labels(cSystemLegends), IsEmpty());

    AddPort(st3M, 1, 23, cOtu);
    AddPort(st3M, 1, 23, cOtu);
    AddPort(st3M, 12, 3, cOtu);
    AddPort(st3M, 12, 3, cOtu).CustPort = "OWN";
    // Ports 1 and 2 both carry this traffic on the system; the pages name port 1, at shelf 5 and
    // card 6, with the type of its node.
    EXPECT_EQ(Labels(cSystemLegends), TLines(3, "RS5C6P1;DWDM"));
}

TEST_F(TailLabels, PrintPortsJudgeEachSideOfAFibreByItsOwnPatch)
{
    const auto addSide = [this](TPortType side, int fibre, TID patchedTo) {
        TOrmPort& port = AddPort(stFOMS, 1, 1, cNoTraffic, patchedTo);
        port.PortType = side;
        // Setting the number to the fibre makes ports 1 and 2, and likewise 3 and 4, two sides of
        // one fibre.
        port.PortNo = fibre;
    };
    addSide(ptIFC_OSP, 1, 6);
    addSide(ptIFC_EQU, 1, 7);
    addSide(ptIFC_OSP, 2, 0);
    addSide(ptIFC_EQU, 2, 8);
    addSide(ptIFC_OSP, 3, 99); // Neither a twin nor a partner in the site.
    for (const TID partner : {1, 2, 4})
        AddPort(stSystem, 1, 1, cNoTraffic, partner);

    const TLinkedSite site = Site();
    const auto ids = [&](TPrintPortType type) {
        std::vector<TID> found;
        for (const TOrmPort* port : PrintPorts({site.FindPort(1), site.FindPort(3), site.FindPort(5)}, type))
            found.push_back(port->ID);
        return found;
    };
    // Port 3 is not patched on this side and drops out, while its twin 4 is patched and appears
    // for the system side. Port 5 names a partner that is missing, so it comes alone.
    EXPECT_THAT(ids(pptOSP), ElementsAre(1, 6, 5));
    EXPECT_THAT(ids(pptSYS), ElementsAre(2, 7, 4, 8));
    EXPECT_THAT(ids(pptBOTH), ElementsAre(1, 6, 2, 7, 4, 8, 5));
}

} // namespace
} // namespace quorrel::test
