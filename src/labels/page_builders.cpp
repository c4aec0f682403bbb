/*
 * Lays out each kind of label as a page of text blocks and hands it to the report. The functions
 * that add a label measure its text first where the layout depends on it, and return the paper
 * width that AddPage gives back. Flags, which have two lines on either side of a middle gap, share
 * FlagMemos, and small two-line labels share LegendPage. Block positions count from the page's
 * margins, while paper widths include them, so the two differ by the margin throughout.
 */
#include "labels/page_builders.h"

#include <algorithm>
#include <array>

namespace quorrel {
namespace {

// This must equal the default margins of TLabelPage, which most pages here leave as they are.
constexpr double cMarginMM = 1;
// With 9 mm tape this is 7 mm, and each of the two lines gets 3.5 mm.
constexpr double cFullHeightMM = cTapeWidthMM - 2 * cMarginMM;
constexpr double cLineHeightMM = cFullHeightMM / 2;

constexpr int cLargeFontSize = 16;
constexpr int cTailFontSize = 9;
constexpr int cLegendFontSize = 8;
constexpr int cRackFontSize = 64;

constexpr double cTailGapMM = 14;

/// A block that takes the whole height of the tape.
TLabelMemo FullMemo(double left, double width, int fontSize, THAlign align, const std::string& text)
{
    return {{left, 0, width, cFullHeightMM}, fontSize, align, text};
}

/// A block on the upper line (0) or the lower (1).
TLabelMemo LineMemo(int line, double left, double width, int fontSize, THAlign align, const std::string& text)
{
    return {{left, line * cLineHeightMM, width, cLineHeightMM}, fontSize, align, text};
}

/// The two lines left of a flag's middle, then the two right of it.
using TFlagTexts = std::array<std::string, 4>;

// It measures in cTailFontSize, the size that FlagMemos sets; with two different sizes the blocks
// would no longer fit their texts.
double WidestMemo(const TLabelReport& report, const TFlagTexts& texts)
{
    double widest = 0;
    for (const std::string& text : texts)
        widest = std::max(widest, report.MemoWidth(text, cTailFontSize));
    return widest;
}

// Both blocks have the same width, which keeps the gap in the middle even when one side has
// shorter texts. The left texts are aligned right and the right texts left, so both sides start
// from the gap.
std::vector<TLabelMemo> FlagMemos(const TFlagTexts& texts, double blockMM, double gapMM, const std::string& gapText)
{
    return {
        LineMemo(0, 0, blockMM, cTailFontSize, haRight, texts[0]),
        LineMemo(1, 0, blockMM, cTailFontSize, haRight, texts[1]),
        FullMemo(blockMM, gapMM, cTailFontSize, haCenter, gapText),
        LineMemo(0, blockMM + gapMM, blockMM, cTailFontSize, haLeft, texts[2]),
        LineMemo(1, blockMM + gapMM, blockMM, cTailFontSize, haLeft, texts[3]),
    };
}

// It changes the memos that the page already has, so they must be filled in before.
TLabelPage WithoutWordWrap(TLabelPage page)
{
    for (TLabelMemo& memo : page.Memos)
        memo.WordWrap = false;
    return page;
}

double AddAutoSizedFlag(TLabelReport& report, const TFlagTexts& texts, double gapMM)
{
    constexpr double cPageMarginX = 3;
    // The blocks are just as wide as the longest text needs. With blocks of 20 mm and a gap of 14
    // mm the paper is 2 * (3 + 20) + 14 = 60 mm, of which the margins take 6 mm.
    const double blockMM = WidestMemo(report, texts);
    return report.AddPage(WithoutWordWrap({.PaperWidth = 2 * (cPageMarginX + blockMM) + gapMM,
                                           .MarginX = cPageMarginX,
                                           .Memos = FlagMemos(texts, blockMM, gapMM, "|")}));
}

/// Two centred lines in a block that is itself centred on the page.
TLabelPage LegendPage(double paperWidth, double widthMM, const std::string& line1, const std::string& line2)
{
    // The margin is taken off because the block's position counts from there: 30 mm on 35 mm of
    // paper leaves 2.5 mm at each side, so `left` is 1.5. It may be negative, as for a block as
    // wide as the paper, where -1 puts it at the paper's edge.
    const double left = (paperWidth - widthMM) / 2 - cMarginMM;
    return {.PaperWidth = paperWidth,
            .Memos = {LineMemo(0, left, widthMM, cLegendFontSize, haCenter, line1),
                      LineMemo(1, left, widthMM, cLegendFontSize, haCenter, line2)}};
}

} // namespace

double AddSingleLabelAutoWidth(TLabelReport& report, const std::string& labelText, int fontSize)
{
    // The free space at each end includes the margin, hence a block that starts 3 mm inside it.
    constexpr double cEndMM = 4;
    const double width = report.MemoWidth(labelText, fontSize);
    return report.AddPage({.PaperWidth = width + 2 * cEndMM,
                           .Memos = {FullMemo(cEndMM - cMarginMM, width, fontSize, haCenter, labelText)}});
}

double AddSingleLabelFixedWidth(TLabelReport& report, const std::string& labelText, int widthMM)
{
    return report.AddPage(
        {.PaperWidth = widthMM + 2 * cMarginMM, .Memos = {FullMemo(3, widthMM, cLargeFontSize, haLeft, labelText)}});
}

double AddRackLabel(TLabelReport& report, const std::string& rack)
{
    constexpr double cHeightMM = 24;
    // The 40 pixels are about 10.6 mm. The margins take 2 mm of that, and the rest is room around
    // the centred text.
    const double paperWidth = report.MemoWidth(rack, cRackFontSize) + 40 * cPixelMM;
    const TLabelRect withinMargins{0, 0, paperWidth - 2 * cMarginMM, cHeightMM - 2 * cMarginMM};
    return report.AddPage({.PaperWidth = paperWidth,
                           .PaperHeight = cHeightMM,
                           .Memos = {{withinMargins, cRackFontSize, haCenter, rack}}});
}

// The paper is 66 mm wide whatever the texts are, as nothing is measured here.
double AddTFLabel(TLabelReport& report, const std::string& tfNumber, const std::string& tfFrom, const std::string& tfTo)
{
    constexpr double cLeftMM = 23;
    constexpr double cGapMM = 4;
    constexpr double cRightMM = 39;
    return report.AddPage({.PaperWidth = cLeftMM + cGapMM + cRightMM,
                           .Memos = {
                               FullMemo(0, cLeftMM, cLargeFontSize, haRight, tfNumber),
                               FullMemo(cLeftMM, cGapMM, cTailFontSize, haRight, " "),
                               LineMemo(0, cLeftMM + cGapMM, cRightMM, cTailFontSize, haLeft, tfFrom),
                               LineMemo(1, cLeftMM + cGapMM, cRightMM, cTailFontSize, haLeft, tfTo),
                           }});
}

double AddTailLabelAutoSize(TLabelReport& report, const std::string& trafficLine1, const std::string& trafficLine2,
                            const std::string& tfFrom, const std::string& tfTo)
{
    return AddAutoSizedFlag(report, {trafficLine1, trafficLine2, tfFrom, tfTo}, cTailGapMM);
}

double AddTailLabelX(TLabelReport& report, const std::string& trafficLine1, const std::string& trafficLine2,
                     const std::string& tfFrom, const std::string& tfTo)
{
    constexpr double cBlockMM = 35;
    const TFlagTexts texts{trafficLine1, trafficLine2, tfFrom, tfTo};
    // Blocks are at least 35 mm, which gives 2 * 35 + 14 = 84 mm of paper. Only a longer text
    // widens them and adds the clearance: at 40 mm the paper is 2 * (40 + 2.65) + 14, about 99.3
    // mm.
    const double blockMM = std::max(cBlockMM, WidestMemo(report, texts));
    const double clearanceMM = blockMM > cBlockMM ? 10 * cPixelMM : 0;
    return report.AddPage(
        {.PaperWidth = 2 * (blockMM + clearanceMM) + cTailGapMM, .Memos = FlagMemos(texts, blockMM, cTailGapMM, " ")});
}

double AddCableLabelAutoWidth(TLabelReport& report, const std::string& labelText1, const std::string& labelText2,
                              int cableDiaMM, int textMarginMM, bool printBothSides)
{
    // The factor is slightly above pi, so the gap goes fully round the cable. A diameter of 10 mm
    // and a text margin of 2 mm give 31.5 + 4 = 35.5 mm.
    const double circumferenceMM = cableDiaMM * 3.15;
    // With one side printed, the other block stays empty but keeps its width, so the paper is as
    // long as with both.
    const TFlagTexts texts{labelText1, labelText2, printBothSides ? labelText1 : "", printBothSides ? labelText2 : ""};
    return AddAutoSizedFlag(report, texts, circumferenceMM + 2.0 * textMarginMM);
}

double AddShortLabel(TLabelReport& report, const std::string& line1, const std::string& line2)
{
    return report.AddPage(LegendPage(35, 30, line1, line2));
}

double AddFOMSLabel(TLabelReport& report, const std::string& line1, const std::string& line2)
{
    return report.AddPage(LegendPage(21, 21, line1, line2));
}

double AddDrawerLabel(TLabelReport& report, const std::string& line1, const std::string& line2)
{
    constexpr double cWidthMM = 22;
    TLabelPage page = WithoutWordWrap(LegendPage(40, cWidthMM, line1, line2));
    // The measured width includes the memo's gaps, so the limit for the text itself is about 21.5
    // mm. Beyond it the upper line starts at the block's left edge instead of being centred; the
    // lower line stays centred. This must happen before AddPage, which takes the page over.
    if (report.MemoWidth(line1, cLegendFontSize) > cWidthMM)
        page.Memos.front().HAlign = haLeft;
    return report.AddPage(std::move(page));
}

// It changes the memo in place, so call it before the page goes to the report, which gives out its
// pages as const. The line is about 0.026 mm wide.
void AddFrame(TLabelMemo& memo)
{
    memo.FrameWidth = 0.1 * cPixelMM;
}

} // namespace quorrel
