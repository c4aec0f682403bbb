// A site's patches, one row for each pair of ports.
#pragma once

#include "model/linked_site.h"

namespace quorrel {

struct TPatchRec {
    TID FromID = 0;
    std::string FromPos;
    std::string FromNode;
    std::string FromShelfType;
    TID TraffID = 0;
    std::string TraffName;
    std::string TraffCircuit;
    TID ToID = 0; ///< 0, with empty texts, when the partner is not in the site.
    std::string ToPos;
    std::string ToNode;
    std::string ToShelfType;

    /// The upper-cased text that the filter searches.
    std::string FullString() const;
};

/// Each row is opened by whichever of its two ports comes first in the site.
std::vector<TPatchRec> ListPatches(const TLinkedSite& site);

} // namespace quorrel
