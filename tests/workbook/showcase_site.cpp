/*
 * Adds OSP cables and then IFC cables to a few racks through the site fixture, keeping the IDs of
 * two of them. With these IDs it patches a port of one cable to a port of the other, then writes
 * remarks into their records through the store. The store must therefore be the one that the
 * fixture works on.
 */
#include "workbook/showcase_site.h"

#include <gtest/gtest.h>

namespace quorrel::test {
namespace {

void Annotate(IRecordStore& store, TID nodeID, const std::string& notes)
{
    TOrmNode node = store.Retrieve<TOrmNode>(nodeID).value();
    node.Notes = notes;
    EXPECT_TRUE(store.Update(node, "Notes"));
}

} // namespace

void FillShowcaseSite(TSiteFixture& site, IRecordStore& store)
{
    // 24 fibres from drawer 11 on fill drawers 11 and 12, the top of the shelf.
    const TID west = site.AddOspCable(1, 24, On(st3M, "1A01", 8, 11));
    // Cables 2 and 3 share drawer 6, so that the drawing has a split drawer.
    site.AddOspCable(2, 6, On(st3M, "1A01", 8, 6));
    site.AddOspCable(3, 6, On(st3M, "1A01", 8, 6));
    site.AddOspCable(4, 12, On(stFACT, "1A02", 2));
    site.AddOspCable(5, 12, On(stMFPS, "1A01", 2));
    site.AddOspCable(6, 4, On(stODF, "1B01", 1), nrB);
    site.AddOspCable(7, 4, On(stBlock, "1B01", 2), nrB);
    site.AddOspCable(8, 12, On(st3M, "1B01", 5, 3), nrB);
    site.AddOspCable(9, 12, On(stFACT, "1C01", 9), nrAB);

    const TID tie = site.AddIfcCable(1, 12, On(stOFTP_3F, "1A01", 6, 2), On(stOFTP_4F, "2A01", 4, 3));
    site.AddIfcCable(2, 24, On(stOFTP_4F, "1A01", 5), On(stBreakout, "2A02", 1));
    site.AddIfcCable(3, 24, On(stFOMS, "1A01", 3), On(stOFTP_3F, "2A01", 5));
    site.AddIfcCable(4, 4, On(stBreakout, "1C01", 1), On(stFOMS, "2A01", 6));

    site.Patch(site.Port(west, 1), site.Port(tie, 1, ptIFC_OSP), site.AddTraffic("MAIN-WEST OTU4 0001"));
    TOrmPort damaged = site.Port(west, 2);
    damaged.RSST = "WEST";
    damaged.Distance = 12.5;
    damaged.Notes = "=3 dB loss, \"Müller\" <joint> & more";
    EXPECT_TRUE(store.Update(damaged));
    Annotate(store, west, "Enters by the north duct.\nSpare length in pit 4.");
    Annotate(store, tie, "Runs over tray 7");
}

} // namespace quorrel::test
