/*
 * Links a small site and checks what each port then points to and which labels follow from that.
 * Site builds the same rows for each test, with gaps on purpose: a partner and a node that do not
 * exist.
 */
#include "model/linked_site.h"

#include <gmock/gmock.h>

namespace quorrel {
namespace {

// Cut to 32 bits this would be 1, the ID of another port, so a lookup that narrows IDs would find
// the wrong row.
constexpr TID cBeyond32Bits = (TID{1} << 32) + 1;

TOrmPort Port(TID id, TID nodeID, TPortType type, int portNo, TID patchedTo = 0, TID traffic = 0)
{
    TOrmPort port{.NodeID = nodeID,
                  .PortType = type,
                  .PortNo = portNo,
                  .Rack = "R",
                  .SubShelf = cNoSubShelf,
                  .PortPos = portNo,
                  .PatchedToID = patchedTo,
                  .TrafficID = traffic};
    port.ID = id;
    return port;
}

TLinkedSite Site()
{
    return {TOrmSite{{.ID = 1}},
            {TOrmTraffic{{.ID = 5}, 1, "T", "C"}},
            {TOrmNode{{.ID = 1}, 1, enIFC, "", 5}, TOrmNode{{.ID = 2}, 1, enIFC, "", 2},
             TOrmNode{{.ID = 3}, 1, enSYS, "MUX", 9, 0, nrA, "", "", "mux one"}},
            {
                Port(1, 1, ptIFC_OSP, 1, 999),
                Port(2, 1, ptIFC_OSP, 2, 7),
                Port(cBeyond32Bits, 1, ptIFC_EQU, 1, 6, 5),
                Port(4, 2, ptIFC_EQU, 2),
                Port(5, 3, ptSYS, 2, 0, 5),
                Port(6, 3, ptSYS, 1, cBeyond32Bits, 5),
                Port(7, 404, ptSYS, 1),
            }};
}

TEST(LinkedSite, LinksTwinsPartnersAndTraffic)
{
    const TLinkedSite site = Site();
    const TOrmPort* twin = site.FindPort(1)->EquPort;
    ASSERT_EQ(twin, site.FindPort(cBeyond32Bits));
    EXPECT_EQ(twin->SoundPartner(), site.FindPort(6));
    EXPECT_EQ(twin->GetTrafficStr() + twin->GetToPortTrafficIDStr() + site.TrafficCircuit(5), "T5C");
    // Ports 5 and 6 both carry traffic 5. Port 6 is listed later but has port number 1, so it wins
    // over number 2.
    EXPECT_EQ(twin->GetSystemNameStr(site), "MUX RS0C0P1") << "the first system port in port order";
    EXPECT_EQ(site.PortEquip(6), "mux one");
    EXPECT_EQ(site.CountPorts(1), 3);
    // The highest IFC number is 5, so the next is 6; the 9 belongs to a system and does not count.
    // An empty site starts at 1.
    EXPECT_EQ(site.GetNextIFCNo(), 6);
    EXPECT_EQ(TLinkedSite().GetNextIFCNo(), 1);
}

TEST(LinkedSite, LeavesWhatIsMissingUnlinked)
{
    const TLinkedSite site = Site();
    EXPECT_EQ(site.FindPort(1)->ToPort, nullptr) << "patched to another site";
    EXPECT_EQ(site.FindPort(2)->EquPort, nullptr) << "fibre 2 of another cable is no twin";
    EXPECT_EQ(site.FindPort(2)->ToPort, nullptr) << "a port without a node is no patch target";
    // The port whose node 404 is missing stays in the list, at its end, even behind the much
    // larger ID.
    EXPECT_EQ(site.ListPorts().back().ID, 7);
    EXPECT_EQ(site.PortLabel(7), "");
}

TEST(LinkedSite, SameTrafficNeedsOneTrafficOnEveryPort)
{
    const TLinkedSite site = Site();
    EXPECT_TRUE(SameTraffic({site.FindPort(5), site.FindPort(6)}));
    EXPECT_FALSE(SameTraffic({site.FindPort(5), site.FindPort(1)}));
    // Both ports have traffic 0, and being equally without traffic is not enough.
    EXPECT_FALSE(SameTraffic({site.FindPort(1), site.FindPort(2)}));
    EXPECT_FALSE(SameTraffic({}));
}

} // namespace
} // namespace quorrel
