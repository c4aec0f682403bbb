/*
 * Checks the fault report of a site. The first test builds one site in memory with faults in all
 * five sections and compares the complete text that ReportText makes of the sections from
 * CheckSite. The second shows that a patch between rows is a warning and not an error, and when it
 * is not reported at all. Node and Port fill in the fields that the checks look at, so a test
 * states only what matters to it.
 */
#include "editing/site_check.h"

#include <gmock/gmock.h>

namespace quorrel {
namespace {

TOrmNode Node(TID id, TEnumNode kind, const char* name, int fibres = 0, const char* stacA = "MAIN",
              const char* stacB = "WEST")
{
    return {{.ID = id}, 1, kind, "", 1, fibres, nrA, stacA, stacB, name};
}

TOrmPort Port(TID id, TID nodeID, TPortType type, int portNo, const char* rack, TID patchedTo = 0, TID traffic = 0)
{
    TOrmPort port{.NodeID = nodeID,
                  .PortType = type,
                  .PortNo = portNo,
                  .Rack = rack,
                  .SB = 1,
                  .ShelfType = stFOMS,
                  .PortPos = portNo,
                  .PatchedToID = patchedTo,
                  .TrafficID = traffic};
    // The ID belongs to the base record, which the named initialisers above cannot reach.
    port.ID = id;
    return port;
}

std::vector<TFaultLevel> Levels(const TInfoList& sections)
{
    std::vector<TFaultLevel> levels;
    for (const TSectionNode& section : sections)
        levels.push_back(section.FaultLevel);
    return levels;
}

TEST(SiteCheck, ReportsEveryKindOfFault)
{
    // Port 11 names 99, which does not exist, and 12 names 13, which names 14 instead, so both
    // count as faulty. Ports 13 and 14 name each other from racks 1B02 and 2A01, which is a patch
    // across rows reported once in each direction. Port 13 carries traffic 1 and 14 none, hence
    // the mismatch on fibre 1. Three systems are called ab, giving two duplicates, and AB counts
    // as another name.
    const TLinkedSite site(
        {.SiteSTAC = "MAIN"},
        {{{.ID = 1}, 1, "WEST-MAIN OTU 1"},
         {{.ID = 2}, 1, "MAIN-WEST OTU 2"},
         {{.ID = 3}, 1, "Pre Patch"},
         {{.ID = 4}, 1, "PRE-PATCH"}},
        {Node(1, enOSP, "osp", 3), Node(2, enOSP, "osp", 0, "WEST", "EAST"), Node(3, enIFC, "ifc", 2, "main", "MAIN"),
         Node(4, enSYS, "ab"), Node(5, enSYS, "AB"), Node(6, enSYS, "ab"), Node(7, enSYS, "ab")},
        {Port(11, 1, ptOSP, 1, "1A01", 99), Port(12, 1, ptOSP, 2, "1A01", 13), Port(13, 3, ptIFC_OSP, 1, "1B02", 14, 1),
         Port(14, 3, ptIFC_EQU, 1, "2A01", 13), Port(15, 3, ptIFC_OSP, 2, "1B02", 0, 2)});

    std::string report = ReportText(CheckSite(site));
    // Equal counts show that line feeds are paired with carriage returns, which are then removed
    // because the expected text has line feeds only.
    EXPECT_EQ(std::ranges::count(report, '\r'), std::ranges::count(report, '\n'));
    std::erase(report, '\r');
    EXPECT_EQ(report, R"(OSP`s
   Port count mismatch  (Errors = 1)  (Errors = 1)
      osp   --   Cable=3    Actual=2
   STAC`s not alphabetically correct  (Errors = 1)  (Errors = 1)
      osp   --   STAC A=WEST    STAC B=EAST
   Duplicates  (Errors = 1)  (Errors = 1)
      osp   --   More than one osp found
   Bad STAC`s  (Errors = 1)
      osp   --   STAC A=WEST    STAC B=EAST
IFC`s
   Port count mismatch  (Errors = 1)  (Errors = 1)
      ifc   --   Cable=2    Actual=1
   STAC`s not alphabetically correct  (Errors = 1)  (Errors = 1)
      ifc   --   STAC A=main    STAC B=MAIN
   Traffic mismatch on ports  (Errors = 1)  (Errors = 1)
      ifc Port 1   --   OSP Side=WEST-MAIN OTU 1    EQU Side=
   Duplicates  (Errors = 0)  (Errors = 0)
SYS`s
   Duplicates  (Errors = 2)  (Errors = 2)
      ab   --   More than one ab found
      ab   --   More than one ab found
TRAFFIC
   STAC`s not alphabetically correct  (Errors = 1)  (Errors = 1)
      WEST-MAIN OTU 1   --   STAC A=WEST    STAC B=MAIN
PATCH
   Patches with faults  (Errors = 2)  (Errors = 2)
      1A01S1P1 to (missing)   --   Target port missing
      1A01S1P2(ID=12) to 1B02S1P1(ID=14)   --   osp - F2 to ifc - F1
   Patches across rows  (Warnings = 2)  (Errors = 2)
      1B02S1P1 to 2A01S1P1   --   ROW=1 to ROW=2
      2A01S1P1 to 1B02S1P1   --   ROW=2 to ROW=1
)");
    // The patch section has warnings as well as errors, and the worse level decides.
    EXPECT_THAT(Levels(CheckSite(site)), testing::Each(flError));
}

TEST(SiteCheck, APatchAcrossRowsOnlyWarns)
{
    std::vector ports{Port(1, 1, ptOSP, 1, "1A01", 2), Port(2, 1, ptOSP, 2, "2A01", 1)};
    // The site is built afresh from ports on each call, so the change to CustPort below takes
    // effect.
    const auto levels = [&] {
        return Levels(CheckSite({{.SiteSTAC = "MAIN"}, {}, {Node(1, enOSP, "osp", 2)}, ports}));
    };
    // The fifth section is the one for patches, and only it is raised.
    EXPECT_THAT(levels(), testing::ElementsAre(flGood, flGood, flGood, flGood, flWarning));
    // A custom port at one end is enough to end the warning for both directions.
    ports[1].CustPort = "LINE";
    EXPECT_THAT(levels(), testing::Each(flGood));
}

} // namespace
} // namespace quorrel
