// A small site with every kind of shelf, for the files and pictures that people look at.
#pragma once

#include "support/site_fixture.h"

namespace quorrel::test {

/// A cable side that starts on this shelf and drawer, with twelve fibres to a drawer.
inline TCreateRec On(TShelfType shelfType, const std::string& rack, int shelf = 1, int drawer = 1)
{
    return {.ShelfType = shelfType, .Rack = rack, .SB = shelf, .CDFVR = drawer, .PortsPerCDFVR = 12};
}

/// Its workbook has the sheets "A-Route", "B-Route" and "A-B Route", then "WEST-O-01-24" and the other cables.
void FillShowcaseSite(TSiteFixture& site, IRecordStore& store);

} // namespace quorrel::test
