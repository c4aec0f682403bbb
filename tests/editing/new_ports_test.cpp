/*
 * Checks the ports that are generated for new cables, systems and splitters: their numbers, labels
 * and places on the shelf, and the requests that are refused. CreatePorts lays out a cable's
 * fibres by shelf type, while CreateSystemPorts and CreateSplitterPorts build ports for a given
 * system node. The tests call these functions directly and need neither a server nor a store.
 */
#include "editing/edit_refused.h"
#include "editing/port_layout.h"
#include "editing/system_ports.h"

#include <gmock/gmock.h>

#include <limits>
#include <map>

namespace quorrel {
namespace {

using testing::ElementsAre;

const TOrmNode cSystem{{.ID = 9}, 4, enSYS, "DWDM"};

std::vector<std::string> Labels(const std::vector<TOrmPort>& ports)
{
    std::vector<std::string> labels;
    for (const TOrmPort& port : ports)
        labels.push_back(fmt::format("{}: {}", port.PortNo, port.GetPortLabelStr()));
    return labels;
}

TEST(PortLayout, WrapsAsTheShelfTypeDoes)
{
    // Places are worked out from the start given in Layout. On st3M position 24 is the last, so
    // with CDFVR 2 and Interval 2 fibre 25 goes to CDFVR 4, or to 0 with Direction -1. On stODF
    // the twelfth CDFVR is the last: with 12 ports on each, fibre 144 is at 1/12/12 and fibre 145
    // starts the next SB at 2/1/1. The breakout and slack shelves do not wrap at 24.
    const struct {
        TPortType Side;
        TCreateRec Layout;
        std::map<int, std::string> Expected; ///< Fibre: "SB/CDFVR/position".
    } cases[] = {
        {ptOSP, {.ShelfType = st3M, .CDFVR = 2, .Interval = 2}, {{1, "1/2/1"}, {24, "1/2/24"}, {25, "1/4/1"}}},
        {ptOSP, {.ShelfType = st3M, .CDFVR = 2, .Interval = 2, .Direction = -1}, {{25, "1/0/1"}, {49, "1/-2/1"}}},
        {ptOSP, {.ShelfType = st3M, .PortPos = 20}, {{5, "1/1/24"}, {6, "1/2/1"}}},
        {ptOSP, {.ShelfType = stFACT, .CDFVR = 0, .PortsPerCDFVR = 48}, {{48, "1/0/48"}, {49, "2/0/1"}}},
        {ptOSP, {.ShelfType = stBlock, .PortsPerCDFVR = 144, .Direction = -1}, {{145, "2/1/1"}}},
        {ptOSP, {.ShelfType = stODF, .PortsPerCDFVR = 12}, {{13, "1/2/1"}, {144, "1/12/12"}, {145, "2/1/1"}}},
        {ptOSP, {.ShelfType = stODF, .CDFVR = 13, .PortsPerCDFVR = 12}, {{1, "1/13/1"}, {2, "2/1/1"}}},
        {ptIFC_EQU, {.ShelfType = stOFTP_3F, .PortsPerCDFVR = 12}, {{12, "1/1/12"}, {13, "2/1/1"}}},
        {ptIFC_OSP, {.ShelfType = stBreakout}, {{25, "1/1/25"}}},
        {ptIFC_EQU, {.ShelfType = stSlack}, {{25, "1/1/25"}}},
    };
    for (const auto& c : cases) {
        // 150 fibres are enough to pass the wrap after fibre 144.
        const auto ports = CreatePorts({.NumPorts = 150}, c.Side, c.Layout);
        ASSERT_EQ(ports.size(), 150u);
        for (const auto& [fibre, place] : c.Expected) {
            const TOrmPort& port = ports[fibre - 1];
            EXPECT_EQ(port.PortNo, fibre);
            EXPECT_EQ(fmt::format("{}/{}/{}", port.SB, port.CDFVR, port.PortPos), place) << port.GetShelfTypeStr();
        }
    }
}

TEST(PortLayout, BoundsTheFibreCount)
{
    // A negative count gives no ports and is not refused, and the limit of 20,000 is itself still
    // allowed.
    EXPECT_TRUE(CreatePorts({.NumPorts = -3}, ptOSP, {}).empty());
    EXPECT_EQ(CreatePorts({.NumPorts = 20'000}, ptOSP, {}).size(), 20'000u);
    EXPECT_THROW(CreatePorts({.NumPorts = 20'001}, ptOSP, {}), TEditRefused);
}

TEST(SystemPorts, NumbersARunInEachDirection)
{
    // The second port number no longer fits an int, so the numbers must be counted in a wider
    // type. Each number yields a TXO and an RXI port.
    const int last = std::numeric_limits<int>::max();
    const auto ports =
        CreateSystemPorts(cSystem, {.Rack = "R", .Shelf = 2, .Card = 3, .FirstPort = last, .NumPorts = 2}, "jo");
    EXPECT_THAT(Labels(ports), ElementsAre("2147483647: TXO RS2C3P2147483647", "2147483647: RXI RS2C3P2147483647",
                                           "2147483648: TXO RS2C3P2147483648", "2147483648: RXI RS2C3P2147483648"));
    const TOrmPort& port = ports[0];
    EXPECT_EQ(std::tie(port.SiteID, port.NodeID, port.ShelfType, port.RSST, port.CreatedBy, port.EditedBy),
              std::tuple(4, 9, stSystem, "DWDM", "jo", "jo"));
}

TEST(SystemPorts, ACustomPortIgnoresTheOtherEntries)
{
    // A count of 99,999 would be refused for numbered ports. With CustPort set it is not looked
    // at: one port numbered 0 results, and SubShelf 5 gives way to -1.
    const auto ports = CreateSystemPorts(
        cSystem, {.Rack = "R", .SubShelf = 5, .NumPorts = 99'999, .CustPort = "LINE", .PortType = "Single Fibre RXI"},
        "jo");
    ASSERT_THAT(Labels(ports), ElementsAre("0: RXI LINE"));
    EXPECT_EQ(std::tie(ports[0].Rack, ports[0].SB, ports[0].SubShelf), std::tuple("", 0, -1));
}

TEST(SystemPorts, RefusesWhatItCannotMake)
{
    // Each request breaks one rule: too many ports, an unknown port type, and a termination type
    // that is not accepted.
    for (const TSysAddPorts_State& request :
         {TSysAddPorts_State{.NumPorts = 20'001}, {.PortType = "Both"}, {.TermType = "lc/pc"}})
        EXPECT_THROW(CreateSystemPorts(cSystem, request, "jo"), TEditRefused);
    const TSplitterSide side{"R", 0, 1, 2, "DIN"};
    EXPECT_THROW(CreateSplitterPorts(cSystem, side, {"R", 0, 1, 20'002, "DIN"}, "", "jo"), TEditRefused);
    EXPECT_THROW(CreateSplitterPorts(cSystem, side, {"R", 0, 1, 2, ""}, "", "jo"), TEditRefused);
}

TEST(SystemPorts, ASplitterHasItsOutputsInPairs)
{
    // Outputs are made two to a port number, so the 5 asked for from 13 on give pairs at 13 and
    // 14, and the odd one is left out.
    const auto ports = CreateSplitterPorts(cSystem, {"R1", 0, 1, 1, "LC/APC"}, {"R2", 3, 13, 5, "DIN"}, "", "jo");
    ASSERT_THAT(Labels(ports), ElementsAre("1: R1S0P1 IN", "13: R2S3P13 OUT 1", "13: R2S3P13 OUT 2",
                                           "14: R2S3P14 OUT 1", "14: R2S3P14 OUT 2"));
    // The joined text also proves that Rack is empty on an output port, though its label shows R2.
    EXPECT_EQ(ports[0].GetTermType() + ports[1].GetTermType() + ports[1].Rack, "LC/APCDIN");
}

} // namespace
} // namespace quorrel
