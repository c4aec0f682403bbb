// The layouts of the labels. Each builder appends one page to the report and returns its length in millimetres.
#pragma once

#include "labels/label_report.h"

namespace quorrel {

/// One line of large text, on as much tape as it needs.
double AddSingleLabelAutoWidth(TLabelReport& report, const std::string& labelText, int fontSize);
double AddSingleLabelFixedWidth(TLabelReport& report, const std::string& labelText, int widthMM);
/// A rack's name on 24 mm tape.
double AddRackLabel(TLabelReport& report, const std::string& rack);

/// One end of an IFC cable: the large TF number, then this end's position above the other's.
double AddTFLabel(TLabelReport& report, const std::string& tfNumber, const std::string& tfFrom,
                  const std::string& tfTo);

/// A flag that is folded round a patch tail at the bar: the traffic on one half, the positions on the other.
double AddTailLabelAutoSize(TLabelReport& report, const std::string& trafficLine1, const std::string& trafficLine2,
                            const std::string& tfFrom, const std::string& tfTo);
/// The same without the bar, and at least 84 mm long.
double AddTailLabelX(TLabelReport& report, const std::string& trafficLine1, const std::string& trafficLine2,
                     const std::string& tfFrom, const std::string& tfTo);
/// A flag whose middle goes once round a cable of the given diameter.
double AddCableLabelAutoWidth(TLabelReport& report, const std::string& labelText1, const std::string& labelText2,
                              int cableDiaMM, int textMarginMM, bool printBothSides);

/// The traffic legend of a 3M drawer.
double AddShortLabel(TLabelReport& report, const std::string& line1, const std::string& line2);
/// The traffic legend of a FACT, FOMS or MFPS shelf.
double AddFOMSLabel(TLabelReport& report, const std::string& line1, const std::string& line2);
/// The system-position legend of a 3M drawer.
double AddDrawerLabel(TLabelReport& report, const std::string& line1, const std::string& line2);

void AddFrame(TLabelMemo& memo);

} // namespace quorrel
