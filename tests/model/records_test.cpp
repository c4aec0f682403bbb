/*
 * Checks the rules that records keep on their own: texts of enumerations, search keys, composed
 * node names, port labels and queued column values. PortOn supplies ports that differ only in
 * type, shelf type and direction, so a changed label can be traced to one of these. The node and
 * port tests change one object step by step, so the order of their lines matters.
 */
#include "model/batch.h"

#include <gmock/gmock.h>

namespace quorrel {
namespace {

TOrmPort PortOn(TPortType type, TShelfType shelf, TPortDir direction = pdPAS)
{
    // Number, shelf, drawer and position are all different, so a label shows which field went
    // where.
    return {.PortType = type,
            .PortNo = 12,
            .Rack = "R",
            .SB = 1,
            .ShelfType = shelf,
            .SubShelf = cNoSubShelf,
            .CDFVR = 2,
            .PortPos = 3,
            .PortDir = direction};
}

TEST(Enums, TextsMatchExactlyOrNotAtAll)
{
    EXPECT_EQ(StrToTermType("LX.5"), 10);
    // 255 stands for a text without a member, and the next line turns it back into an empty text.
    EXPECT_EQ(StrToTermType("lc/pc"), 255);
    EXPECT_EQ(EnumToStr(cTermType, 255), "");
    // The members come out in ascending order, whatever order they were given in.
    EXPECT_EQ(ShelfTypeSetStr({stSlack, st3M, stOFTP_4F}), "0,8,10");
    EXPECT_EQ(ShelfTypeSetStr({}), "");
}

TEST(Records, FilterKeysRunTogetherInAsciiUpperCase)
{
    // Only ASCII letters are raised, so the é stays. The last field of the site is left out of its
    // key, as are the password and the "Admin" of the user below.
    EXPECT_EQ((TOrmSite{{.ID = 12}, "abc1", "Main é", "unsearched"}).FullString(), "12ABC1MAIN é");
    EXPECT_EQ((TOrmUsers{{.ID = 3}, "jo", "Jo B", "secret", "Admin", 4, 5, "n"}).FullString(), "3JOJO BN45");
    EXPECT_EQ((TOrmTraffic{{.ID = 7}, 1, "t", "c", "n"}).FullString(), "7TCN");
}

TEST(Node, ComposesItsNameWhenAPartChanges)
{
    TOrmNode node{.Node = enOSP, .NodeType = "OFSO", .NumPorts = 48, .StacA = "STAC1", .StacB = "STAC2"};
    node.SetNodeNo(3);
    EXPECT_EQ(node.NodeName, "STAC1-STAC2 OFSO 03/48");
    node.SetNodeNo(123);
    EXPECT_EQ(node.NodeName, "STAC1-STAC2 OFSO 123/48");

    node.NodeName = "by hand";
    // The setter gets the value that is already there, so nothing changes and the name typed by
    // hand survives.
    node.SetStacA("STAC1");
    EXPECT_EQ(node.NodeName, "by hand");

    node.SetNodeStr("SYS");
    // For a system even a changed part leaves the name alone, but X is stored and shows up in the
    // IFC name below.
    node.SetStacA("X");
    EXPECT_EQ(node.NodeName, "by hand");

    node.SetNodeStr("IFC");
    node.SetNodeNo(7);
    EXPECT_EQ(node.NodeName, "X-STAC2 TF0007");
}

TEST(Port, NamesItsPositionByShelfType)
{
    // A direction goes in front for the ODF and system ports but not for the 3M shelf. A system
    // port is written with a card even on a block shelf, so there the port type decides before the
    // shelf type.
    const struct {
        TOrmPort Port;
        const char* Label;
        const char* Captions;
    } cases[] = {
        {PortOn(ptOSP, st3M, pdTXO), "RS1D2P3", "Shelf Drawer"},
        {PortOn(ptOSP, stFACT), "RS1P3", "Shelf NA"},
        {PortOn(ptIFC_OSP, stFOMS), "RS1P3", "Shelf NA"},
        {PortOn(ptIFC_EQU, stMFPS), "RS1P3", "Shelf NA"},
        {PortOn(ptOSP, stBlock), "RV1B2P3", "Block Vertical"},
        {PortOn(ptOSP, stODF), "RB1R2P3", "Block Row"},
        {PortOn(ptOSP, stODF, pdRXI), "RXI RB1R2P3", "Block Row"},
        {PortOn(ptOSP, stBreakout), "ERROR", "Shelf NA"},
        {PortOn(ptIFC_EQU, stBreakout), "RS1P3", "Shelf NA"},
        {PortOn(ptIFC_EQU, stOFTP_4F), "RS1F2P3", "Shelf Faceplate"},
        {PortOn(ptOSP, stSystem), "", "Shelf Card"},
        {PortOn(ptOSP, stSlack), "", "Shelf "},
        {PortOn(ptSYS, stBlock, pdTXO), "TXO RS1C2P3", "Shelf Vertical"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.Port.GetPortLabelStr(), c.Label);
        EXPECT_EQ(c.Port.CaptionSB() + " " + c.Port.CaptionCDFVR(), c.Captions);
    }
}

TEST(Port, NamesItselfForPatchesAndSystems)
{
    const TOrmNode node{.NodeName = "N"};
    TOrmPort fibre = PortOn(ptIFC_EQU, stFOMS);
    EXPECT_EQ(fibre.GetPatchLabelStr(), "");
    fibre.Node = &node;
    EXPECT_EQ(fibre.GetPortPatchLabelStr(), "RS1P3 (N - F12)");
    EXPECT_EQ(fibre.SystemLabel() + fibre.PortTypeAsStr(), " IFC");

    TOrmPort port = PortOn(ptSYS, stSystem, pdRXI);
    port.Node = &node;
    // Any subshelf, 0 included, changes the form from C2P3 to P0/2/3: subshelf, card, position.
    port.SubShelf = 0;
    EXPECT_EQ(port.SystemLabel(), "RS1P0/2/3");
    EXPECT_EQ(port.GetPatchLabelStr(), "N - RXI RS1P0/2/3 RXI");
    port.CustPort = "LINE 1";
    port.PortDir = pdPAS;
    EXPECT_EQ(port.GetPatchLabelStr(), "N - LINE 1");
    // With port number 0 just the node is named, and even the CustPort is left out.
    port.PortNo = 0;
    EXPECT_EQ(port.GetPatchLabelStr(), "N");
}

TEST(Batch, CopiesTheNamedColumnsWhenARowIsQueued)
{
    TOrmPort port = PortOn(ptSYS, stODF);
    TBatch batch;
    // EditedOn may be named but adds no value, so two remain. They are copied now, so the later
    // change of Rack does not reach the batch.
    batch.Update(port, "Rack,EditedOn,ShelfType");
    port.Rack = "later";

    const auto& values = batch.Changes().at(0).Values;
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[0].Value, TValue("R"));
    EXPECT_EQ(values[1].Value, TValue(std::int64_t{5}));
    EXPECT_THROW(batch.Update(port, "Rak"), std::invalid_argument);
}

} // namespace
} // namespace quorrel
