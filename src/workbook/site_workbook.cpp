/*
 * Builds the workbook of a site: rack sheets first, then one sheet for each OSP cable, then one
 * for each IFC cable. Both cable kinds run through CreateCableWorksheets, which differs only in
 * the node kind and the drawing function it is given. Captions identify the sheets, so a repeated
 * one ends the work.
 */
#include "workbook/site_workbook.h"

#include "model/text.h"
#include "sheets/unicode.h"
#include "workbook/cable_sheets.h"

#include <fmt/format.h>

namespace quorrel {
namespace {

/// "OFSO" gives "O".
std::string_view ShortType(std::string_view nodeType)
{
    // Types of three characters or fewer end up empty; the second condition stops the loop once
    // nothing is left to take.
    for (int dropped = 0; dropped < 3 && !nodeType.empty(); ++dropped)
        TakeCharacter(nodeType);
    return nodeType;
}

using TDrawCable = void (*)(TWorksheet&, const TOrmNode&, std::span<const TOrmPort>);

bool CreateCableWorksheets(TWorkbook& workbook, const TLinkedSite& site, TEnumNode kind, TDrawCable draw,
                           const TShowMessage& showMessage)
{
    for (const TOrmNode* cable : site.NodesOfKind(kind)) {
        const std::string caption = GetSheetCaption(*cable, site.SiteRec());
        if (workbook.FindWorksheet(caption)) {
            showMessage(fmt::format(
                "Error - Sheet \"{}\" already exists.\r\nDuplicate OSP cable or alphabetically wrong.", caption));
            // Sheets added before the clash stay in the caller's workbook.
            return false;
        }
        draw(workbook.AddWorksheet(caption), *cable, site.PortsOf(cable->ID));
    }
    return true;
}

} // namespace

std::optional<TWorkbook> CreateSiteWorkbook(const TLinkedSite& site, IRecordStore& store,
                                            const TShowMessage& showMessage)
{
    TWorkbook workbook;
    CreateRackWorksheets(workbook, site.SiteID(), store, showMessage);
    // On a clash the user gets two messages, first the one naming the caption, then this general
    // one. The half-filled workbook is dropped with the empty result.
    if (!CreateOSPWorksheets(workbook, site, showMessage)) {
        showMessage("Error creating OSP sheets");
        return std::nullopt;
    }
    if (!CreateIFCWorksheets(workbook, site, showMessage)) {
        showMessage("Error creating IFC sheets");
        return std::nullopt;
    }
    return workbook;
}

bool CreateOSPWorksheets(TWorkbook& workbook, const TLinkedSite& site, const TShowMessage& showMessage)
{
    return CreateCableWorksheets(workbook, site, enOSP, DrawOSPSheet, showMessage);
}

bool CreateIFCWorksheets(TWorkbook& workbook, const TLinkedSite& site, const TShowMessage& showMessage)
{
    return CreateCableWorksheets(workbook, site, enIFC, DrawIFCSheet, showMessage);
}

std::string GetSheetCaption(const TOrmNode& node, const TOrmSite& site)
{
    switch (node.Node) {
    case enOSP:
        // Names the far end: when StacA is this site, StacB is shown, otherwise StacA. Two cables
        // with the same far end, short type, number and port count therefore clash.
        return fmt::format("{}-{}-{}-{}", node.StacA == site.SiteSTAC ? node.StacB : node.StacA,
                           ShortType(node.NodeType), PadNumber(node.NodeNo, 2), PadNumber(node.NumPorts, 2));
    case enIFC:
        return fmt::format("{}-{} TF{}", node.StacA, node.StacB, PadNumber(node.NodeNo, 2));
    default:
        return {};
    }
}

} // namespace quorrel
