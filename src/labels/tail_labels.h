// The labels for patch tails, and the legends that name the traffic on a drawer or shelf.
#pragma once

#include "labels/label_report.h"
#include "model/linked_site.h"

namespace quorrel {

/// Which side of an IFC cable's fibres to label: the OSP side, the equipment side, or both.
enum TPrintPortType : std::uint8_t { pptOSP, pptSYS, pptBOTH };

/// The ends of the patches on these fibres: each patched port, then its partner if that is in the site.
/// A fibre is given by its OSP-side port, which is all that the fibre of an OSP cable has.
TPortArray PrintPorts(const TPortArray& fibres, TPrintPortType printType);

struct TTailLabelChoice {
    bool Tails = true;
    bool Legends = true;
    bool LegendsSystem = true;
    bool PositionsBothSides = true; ///< A pre-patch shows its positions in place of the traffic, too.
    bool CircuitLabels = false;     ///< A tail shows the traffic's name above its circuit's.
};

/// All tails, then the traffic legends, then the system-position legends, each in the order of `ports`.
void AddTailLabels(TLabelReport& report, const TLinkedSite& site, const TPortArray& ports,
                   const TTailLabelChoice& choice);

} // namespace quorrel
