/*
 * Runs a fixed series of tests over a linked site and collects what they find, without changing
 * the site. CheckSite calls one function per section; each gathers its records and hands them to
 * category functions, which return their findings with a severity. Section then takes over the
 * worst severity of its categories. Hints are held as views all the way up, so they have to be
 * literals or other text that outlives the result. ReportText turns the finished tree into plain
 * text.
 */
#include "editing/site_check.h"

#include "model/label_text.h"
#include "model/text.h"

#include <fmt/format.h>

namespace quorrel {
namespace {

using TFaults = std::vector<TFaultItem>;

// `level` is the severity if there are findings; an empty list is good whatever the caller passes.
TFaultNode Category(std::string text, std::string_view hint, TFaults faults, TFaultLevel level = flError)
{
    // Braces evaluate from left to right, so the list is tested for emptiness before it is moved
    // away.
    return {std::move(text), hint, faults.empty() ? flGood : level, std::move(faults)};
}

TFaultNode CountedCategory(std::string_view text, std::string_view hint, TFaults faults, TFaultLevel level = flError)
{
    // Built in a statement of its own, because the order of function arguments is not fixed and
    // the list might be moved before it is counted.
    std::string counted = fmt::format("{}  ({} = {})", text, level == flError ? "Errors" : "Warnings", faults.size());
    return Category(std::move(counted), hint, std::move(faults), level);
}

template <class... TCategories>
TSectionNode Section(const char* text, std::string_view hint, TCategories... categories)
{
    // Relies on the enum rising from good to error: a good and a warning category make a warning
    // section. At least one category is needed, as there is no maximum of nothing.
    TSectionNode section{text, hint, std::max({categories.FaultLevel...})};
    (section.FaultSection.push_back(std::move(categories)), ...);
    return section;
}

// A pair of STACs with the name of the record that it came from. `Owner` is a view, so that name
// has to outlive this object; findings take a copy.
struct TStacs {
    std::string_view Owner;
    std::string StacA;
    std::string StacB;

    std::string Text() const { return fmt::format("STAC A={}    STAC B={}", StacA, StacB); }
};

std::vector<TStacs> StacsOf(const TOrmNodeArray& cables)
{
    std::vector<TStacs> stacs;
    for (const TOrmNode* cable : cables)
        stacs.push_back({cable->NodeName, cable->StacA, cable->StacB});
    return stacs;
}

TFaultNode StacOrder(const std::vector<TStacs>& all)
{
    TFaults faults;
    for (const TStacs& stacs : all) {
        // Compares character codes, so upper and lower case differ. Equal codes pass, and so does
        // an empty first one.
        if (stacs.StacA > stacs.StacB)
            faults.push_back({std::string(stacs.Owner), stacs.Text(),
                              "The STAC`s are not in alphabetical order - Swap them to correct the error"});
    }
    return CountedCategory("STAC`s not alphabetically correct", "Checks that the STAC codes are in alphabetical order",
                           std::move(faults));
}

TFaultNode BadStacs(const std::vector<TStacs>& all, const std::string& siteStac)
{
    TFaults faults;
    for (const TStacs& stacs : all) {
        // One match at either end is enough. The comparison is exact, including case.
        if (stacs.StacA != siteStac && stacs.StacB != siteStac)
            faults.push_back({std::string(stacs.Owner), stacs.Text(),
                              "Neither of the STAC`s match the site`s STAC - Check them as one of them is wrong"});
    }
    return Category("Bad STAC`s", "Neither of the two STACs match the site STAC", std::move(faults));
}

TFaultNode PortCounts(const TLinkedSite& site, const TOrmNodeArray& cables, int portsPerFibre)
{
    TFaults faults;
    for (const TOrmNode* cable : cables) {
        // The division turns ports into fibres. An IFC has ports on two sides, so 48 ports / 2
        // match a cable of 24, while 46 give 23 and are reported.
        const auto actual = site.CountPorts(cable->ID) / portsPerFibre;
        if (cable->NumPorts != actual)
            faults.push_back({cable->NodeName, fmt::format("Cable={}    Actual={}", cable->NumPorts, actual),
                              "Make sure the actual number of ports are equal to the number of ports of the cable"});
    }
    return CountedCategory("Port count mismatch",
                           "Compares the actual number of ports to the number of ports in the cable",
                           std::move(faults));
}

// Takes its own copy of the list, because it sorts it. Finding equal names then needs just a look
// at the neighbour.
TFaultNode Duplicates(TOrmNodeArray nodes)
{
    // Exact spelling breaks the ties, so that equal names always stand together.
    std::ranges::sort(nodes, {},
                      [](const TOrmNode* node) { return std::pair(UpperCase(node->NodeName), node->NodeName); });
    TFaults faults;
    // Starts at 1 so that there is a previous node, which also covers an empty list. Three nodes
    // of one name give two findings, and names that differ in case alone give none.
    for (std::size_t i = 1; i < nodes.size(); ++i) {
        const std::string& name = nodes[i]->NodeName;
        if (name == nodes[i - 1]->NodeName)
            faults.push_back({name, fmt::format("More than one {} found", name),
                              "Cables have the same name - Rename them to correct the error"});
    }
    return CountedCategory("Duplicates", "Checks for duplicate cable names", std::move(faults));
}

TFaultNode TrafficMismatches(const TLinkedSite& site, const TOrmNodeArray& cables)
{
    TFaults faults;
    for (const TOrmNode* cable : cables) {
        for (const TOrmPort& port : site.PortsOf(cable->ID)) {
            // A port with no EquPort is passed over, as there is no other side to compare. The
            // comparison is by traffic ID, and the texts serve the message alone.
            if (port.EquPort && port.EquPort->TrafficID != port.TrafficID)
                faults.push_back(
                    {fmt::format("{} Port {}", cable->NodeName, port.PortNo),
                     fmt::format("OSP Side={}    EQU Side={}", port.GetTrafficStr(), port.EquPort->GetTrafficStr()),
                     "Traffic not the same on both ends of the IFC"});
        }
    }
    return CountedCategory("Traffic mismatch on ports",
                           "Checks that traffic is the same on both ends of the cable for each port",
                           std::move(faults));
}

TFaultNode FaultyPatches(const TLinkedSite& site)
{
    TFaults faults;
    for (const TOrmPort& port : site.ListPorts()) {
        // Leaves the links that are not returned. If 5 names 7 while 7 and 9 name each other, port
        // 5 alone is reported.
        if (port.PatchedToID == 0 || port.SoundPartner())
            continue;
        // A partner that was found names some other port or none; without one, the ID leads to no
        // port of the site.
        if (const TOrmPort* partner = port.ToPort)
            faults.push_back({fmt::format("{}(ID={}) to {}(ID={})", port.GetPortLabelStr(), port.ID,
                                          partner->GetPortLabelStr(), partner->PatchedToID),
                              fmt::format("{} to {}", port.GetPatchLabelStr(), partner->GetPatchLabelStr()),
                              "Patch one ended/mismatch - Delete patch and patch again to recitfy"});
        else
            faults.push_back({port.GetPortLabelStr() + " to (missing)", "Target port missing",
                              "Target port missing - Delete patch and patch again to recitfy"});
    }
    return CountedCategory("Patches with faults",
                           "Checks for patches that are not complete\r\n"
                           "A patch is shown on a port but the corresponding\r\n"
                           "port does not have this patch. To fix just delete\r\n"
                           "the patch and patch again.",
                           std::move(faults));
}

TFaultNode PatchesAcrossRows(const TLinkedSite& site)
{
    TFaults faults;
    for (const TOrmPort& port : site.ListPorts()) {
        // Ports with a CustPort at either end are exempt. ToPort is used here, not SoundPartner,
        // so a link that is not returned is checked too.
        if (!port.ToPort || !port.CustPort.empty() || !port.ToPort->CustPort.empty())
            continue;
        const std::string row = SplitRowRack(port.Rack).PartA;
        const std::string partnerRow = SplitRowRack(port.ToPort->Rack).PartA;
        // The loop meets a patch from both of its ends, so one that crosses rows is listed twice,
        // once in each direction.
        if (row != partnerRow)
            faults.push_back({fmt::format("{} to {}", port.GetPortLabelStr(), port.GetToPortLabelStr()),
                              fmt::format("ROW={} to ROW={}", row, partnerRow),
                              "Patch runs across rows - Use an IFC to rectify"});
    }
    return CountedCategory("Patches across rows",
                           "Checks for patches across different rows\r\n"
                           "Possible however seldom and not truly correct\r\n"
                           "because, `ideally` an IFC should be used.",
                           std::move(faults), flWarning);
}

TSectionNode TestOSP(const TLinkedSite& site)
{
    // Listed once and shared by the categories; Duplicates sorts a copy, so the others keep this
    // order.
    const auto cables = site.NodesOfKind(enOSP);
    const auto stacs = StacsOf(cables);
    return Section("OSP`s",
                   "Checks that number of ports match the number of ports of the cable\r\n"
                   "Checks that STAC`s are alphabetically correct\r\n"
                   "Checks for duplicates",
                   PortCounts(site, cables, 1), StacOrder(stacs), Duplicates(cables),
                   BadStacs(stacs, site.SiteRec().SiteSTAC));
}

TSectionNode TestIFC(const TLinkedSite& site)
{
    const auto cables = site.NodesOfKind(enIFC);
    // Each fibre counts two ports here, against one for an OSP. The cables are not compared with
    // the site's own STAC.
    return Section("IFC`s",
                   "Checks that number of ports match the number of ports of the cable\r\n"
                   "Checks that STAC`s are alphabetically correct\r\n"
                   "Checks for traffic mismatch on ports\r\n"
                   "Checks for duplicates",
                   PortCounts(site, cables, 2), StacOrder(StacsOf(cables)), TrafficMismatches(site, cables),
                   Duplicates(cables));
}

TSectionNode TestSYS(const TLinkedSite& site)
{
    return Section("SYS`s", "Checks for duplicates", Duplicates(site.NodesOfKind(enSYS)));
}

TSectionNode TestTraffic(const TLinkedSite& site)
{
    std::vector<TStacs> stacs;
    for (const TOrmTraffic& traffic : site.ListTraffic()) {
        // Upper-cased for the test below, so that `Pre-Patch` is skipped in any spelling of case.
        // Such a name holds no pair of STACs to put in order.
        const std::string name = UpperCase(traffic.TrafficName);
        if (name == "PRE PATCH" || name == "PRE-PATCH")
            continue;
        auto [stacA, stacB] = GetTrafficStacs(traffic.TrafficName);
        stacs.push_back({traffic.TrafficName, std::move(stacA), std::move(stacB)});
    }
    return Section("TRAFFIC", "Checks that STAC`s are alphabetically correct", StacOrder(stacs));
}

TSectionNode TestPatch(const TLinkedSite& site)
{
    // Patches across rows are just warnings, so the section becomes an error through a faulty
    // patch alone.
    return Section("PATCH", "Checks that STAC`s are alphabetically correct", FaultyPatches(site),
                   PatchesAcrossRows(site));
}

} // namespace

TInfoList CheckSite(const TLinkedSite& site)
{
    TInfoList sections;
    // The order here is the order of the result. A further test needs the same signature to fit in
    // the list.
    for (const auto test : {TestOSP, TestIFC, TestSYS, TestTraffic, TestPatch})
        sections.push_back(test(site));
    return sections;
}

// Sections and categories without findings are printed as well, so the text also shows what was
// checked. Hints and severities are left out.
std::string ReportText(const TInfoList& sections)
{
    std::string text;
    for (const TSectionNode& section : sections) {
        text += section.Text + "\r\n";
        for (const TFaultNode& category : section.FaultSection) {
            // Indented by 3 spaces under its section, with its findings at 6, since the indent is
            // all that shows the nesting in plain text.
            text += fmt::format("   {}  (Errors = {})\r\n", category.Text, category.Faults.size());
            for (const TFaultItem& fault : category.Faults)
                text += fmt::format("      {}   --   {}\r\n", fault.ItemText, fault.FaultText);
        }
    }
    return text;
}

} // namespace quorrel
