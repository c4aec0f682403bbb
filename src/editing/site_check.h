// Looks for inconsistencies in a site's records: sections hold categories, and categories hold findings.
#pragma once

#include "model/linked_site.h"

namespace quorrel {

enum TFaultLevel { flGood, flWarning, flError };

struct TFaultItem {
    std::string ItemText;
    std::string FaultText;
    std::string_view Hint;
};

struct TFaultNode {
    std::string Text;
    std::string_view Hint;
    TFaultLevel FaultLevel = flGood;
    std::vector<TFaultItem> Faults;
};

struct TSectionNode {
    std::string Text;
    std::string_view Hint;
    TFaultLevel FaultLevel = flGood; ///< That of its worst category.
    std::vector<TFaultNode> FaultSection;
};

using TInfoList = std::vector<TSectionNode>;

/// OSP cables, IFC cables, systems, traffic and patches, in this order.
TInfoList CheckSite(const TLinkedSite& site);

/// The whole result as text for the clipboard.
std::string ReportText(const TInfoList& sections);

} // namespace quorrel
