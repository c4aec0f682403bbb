// Fills one site of a record store with the rows that a test needs.
#pragma once

#include "client/site_data.h"
#include "editing/port_layout.h"

namespace quorrel::test {

class TSiteFixture {
public:
    /// Adds the site.
    explicit TSiteFixture(IRecordStore& store, const std::string& stac = "MAIN",
                          const std::string& name = "Main Exchange");

    TID SiteID() const { return FSite.ID; }
    TLinkedSite Load() const { return LoadSite(FStore, FSite); }

    /// A cable named "MAIN-WEST OFSO 01/48", with its ports.
    TID AddOspCable(int number, int fibres, const TCreateRec& layout = {.Rack = "1A01"}, TNodeRoute route = nrA);
    /// A cable named "MAIN-MAIN TF0001", with the ports of both sides.
    TID AddIfcCable(int number, int fibres, const TCreateRec& ospSide = {.ShelfType = stFOMS, .Rack = "1A02"},
                    const TCreateRec& equSide = {.ShelfType = stOFTP_3F, .Rack = "2A01", .PortsPerCDFVR = 12},
                    TNodeRoute route = nrA);
    /// A system of type "DWDM", with ports without direction from "2A02S1C1P1" on.
    TID AddSystem(const std::string& name, int ports);
    TID AddTraffic(const std::string& name, const std::string& circuit = {});

    /// The port as the store holds it now, without links.
    TOrmPort Port(TID nodeID, int portNo, std::optional<TPortType> side = {}) const;
    void Patch(const TOrmPort& a, const TOrmPort& b, TID trafficID);

private:
    void AddNode(TOrmNode& node);
    void AddPorts(const std::vector<TOrmPort>& ports);

    IRecordStore& FStore;
    TOrmSite FSite;
};

} // namespace quorrel::test
