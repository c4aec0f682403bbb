// Tape labels as data: a report has one page for each label. Lengths are millimetres and font sizes points.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorrel {

/// A pixel at 96 to the inch, in which the small clearances of the layouts are given.
inline constexpr double cPixelMM = 1 / 3.77953;
/// Kept free inside a memo, left and right of its text.
inline constexpr double cMemoGapMM = cPixelMM;
inline constexpr double cTapeWidthMM = 9;

struct TLabelRect {
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;
};

enum THAlign : std::uint8_t { haLeft, haCenter, haRight };

/// A text in a block, in which it is centred vertically.
struct TLabelMemo {
    TLabelRect Bounds; ///< From the corner of the page's margins.
    int FontSize = 0;
    THAlign HAlign = haLeft;
    std::string Text;
    bool WordWrap = true;
    double FrameWidth = 0; ///< Of a solid line on all four sides; 0 for none.
};

/// One label, as it is read: its width runs along the tape.
struct TLabelPage {
    double PaperWidth = 0;
    double PaperHeight = cTapeWidthMM;
    double MarginX = 1;
    double MarginY = 1;
    std::vector<TLabelMemo> Memos;
};
using TLabelPages = std::span<const TLabelPage>;

/// Knows the face that labels are painted in.
class ITextMeasure {
public:
    virtual ~ITextMeasure() = default;
    /// The width of the text on one line.
    virtual double TextWidth(std::string_view text, double fontSize) const = 0;
};

class TLabelReport {
public:
    /// `measure` is borrowed.
    explicit TLabelReport(const ITextMeasure& measure) : FMeasure(&measure) {}

    /// The width that a memo needs to show the text on one line, its gaps included.
    double MemoWidth(std::string_view text, int fontSize) const;
    /// Returns the page's paper width.
    double AddPage(TLabelPage page);

    const std::vector<TLabelPage>& Pages() const { return FPages; }
    /// The tape that all pages take, in whole millimetres. A half goes to the even neighbour.
    std::int64_t TotalLabelLength() const;

private:
    const ITextMeasure* FMeasure;
    std::vector<TLabelPage> FPages;
};

/// Cuts the pages, in their order, wherever the paper size changes.
std::vector<TLabelPages> RunsOfEqualSize(TLabelPages pages);

} // namespace quorrel
