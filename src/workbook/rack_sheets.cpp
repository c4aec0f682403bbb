#include "workbook/rack_sheets.h"

#include "workbook/cable_list.h"
#include "workbook/rack_list.h"

#include <fmt/format.h>

#include <span>

namespace quorrel {
namespace {

bool HasRoute(const TCable& cable)
{
    return cable.Route < cNodeRoute.size();
}

/// The two sides of a cable between the routes stand on route A and on route B. Its other ports open no rack.
TRack* AddRackFor(TRackList& racks, const TCable& cable)
{
    if (cable.ShelfType == stFACT)
        return &racks.AddRack(cable.Route, cable.Rack, rtHDF);
    if (cable.Route != nrAB)
        return &racks.AddRack(cable.Route, cable.Rack, rt3M);
    if (cable.PortType == ptIFC_OSP || cable.PortType == ptIFC_EQU)
        return &racks.AddRack(cable.PortType == ptIFC_OSP ? nrA : nrB, cable.Rack, rt3M);
    return nullptr;
}

/// The rack of the first of these cables; null when it has none.
TRack* RackOf(TRackList& racks, std::span<const TCable> cables)
{
    const TCable& cable = cables.front();
    if (TRack* known = racks.GetRack(cable.Rack))
        return known;
    if (HasRoute(cable))
        return AddRackFor(racks, cable);
    // Without a route there is no sheet to go on, so a later cable of the same rack has to decide.
    for (const TCable& later : cables) {
        if (TRack* rack = later.Rack == cable.Rack && HasRoute(later) ? AddRackFor(racks, later) : nullptr)
            return rack;
    }
    return nullptr;
}

std::string FibreRange(const TCable& cable)
{
    return fmt::format("{} F{}-{}", cable.NodeName, cable.FirstPort, cable.LastPort);
}

std::string EquipmentShelf(const TCable& cable)
{
    return fmt::format("{}S{}", cable.EQ_Rack, cable.EQ_SB);
}

void Label(TOneCableShelf& shelf, const TCable& cable, std::string lowerLine)
{
    shelf.TFNo = cable.NodeName;
    shelf.TFPosSys = std::move(lowerLine);
    shelf.TFShelfType = cable.ShelfType;
}

void Label(TFacePlateShelf& shelf, const TCable& cable)
{
    const std::string face = cable.EQ_CDFVR > 0 ? fmt::format("F{}", cable.EQ_CDFVR) : "";
    shelf.LabelFace(cable.CDFVR, cable.NodeName, cable.NodeType, EquipmentShelf(cable) + face);
}

/// Blocks, ODFs and breakouts are not drawn.
void PlaceCable(TRack& rack, const TCable& cable)
{
    if (cable.ShelfType == st3M)
        rack.Get3MShelf(cable.SB).AddCable(cable.CDFVR, FibreRange(cable));
    else if (cable.ShelfType == stFACT)
        Label(rack.GetFACTShelf(cable.SB), cable, FibreRange(cable));

    // The remaining shelves point to the equipment side, which means nothing on that side itself.
    if (cable.StacA != cable.StacB && cable.SubShelf == 2)
        return;
    if (cable.ShelfType == stOFTP_3F)
        Label(rack.GetOFTP3Shelf(cable.SB), cable);
    else if (cable.ShelfType == stOFTP_4F)
        Label(rack.GetOFTP4Shelf(cable.SB), cable);
    else if (cable.ShelfType == stFOMS || cable.ShelfType == stMFPS)
        Label(rack.GetFOMSShelf(cable.SB), cable, cable.NodeType + "   " + EquipmentShelf(cable));
}

/// When it fails, the user is shown how far it came.
void ListCables(TRackList& racks, std::span<const TCable> cables, const TShowMessage& showMessage)
{
    std::string cableListStr;
    try {
        for (; !cables.empty(); cables = cables.subspan(1)) {
            cableListStr += "\r\n" + cables.front().NodeName;
            if (TRack* rack = RackOf(racks, cables))
                PlaceCable(*rack, cables.front());
            cableListStr += " - OK";
        }
    } catch (...) {
        showMessage(cableListStr);
        throw;
    }
}

} // namespace

void CreateRackWorksheets(TWorkbook& workbook, TID siteID, IRecordStore& store, const TShowMessage& showMessage)
{
    const TCableList cablesList = LoadCables(store, siteID, ListRacks(store, siteID));
    TRackList rackList;
    ListCables(rackList, cablesList.Cables, showMessage);
    rackList.DrawRacks(workbook);
    for (const auto& rack : rackList.RL())
        rack->DrawRack(*rack->AWS);
}

} // namespace quorrel
