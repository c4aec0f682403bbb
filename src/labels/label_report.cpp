/*
 * Collects label pages and works out text widths, the total tape length and the runs of pages that
 * share a paper size.
 */
#include "labels/label_report.h"

#include <algorithm>
#include <cmath>

namespace quorrel {
namespace {

/// Lengths are added and compared in these steps, so that noise in their last bits decides nothing.
constexpr double cStepsPerMM = 10000;

// 9 and 9.00004 both become 90000 steps and so count as equal.
std::int64_t Steps(double lengthMM)
{
    return std::llround(lengthMM * cStepsPerMM);
}

bool SameSize(const TLabelPage& a, const TLabelPage& b)
{
    return Steps(a.PaperWidth) == Steps(b.PaperWidth) && Steps(a.PaperHeight) == Steps(b.PaperHeight);
}

} // namespace

double TLabelReport::MemoWidth(std::string_view text, int fontSize) const
{
    return FMeasure->TextWidth(text, fontSize) + 2 * cMemoGapMM;
}

double TLabelReport::AddPage(TLabelPage page)
{
    return FPages.emplace_back(std::move(page)).PaperWidth;
}

std::int64_t TLabelReport::TotalLabelLength() const
{
    std::int64_t total = 0;
    for (const TLabelPage& page : FPages)
        total += Steps(page.PaperWidth);
    // In the default rounding mode llrint takes 2.5 to 2 and 3.5 to 4, where llround would give 3
    // and 4.
    return std::llrint(static_cast<double>(total) / cStepsPerMM);
}

// The runs are views into `pages`, so the caller must keep the pages alive and in place while
// using them.
std::vector<TLabelPages> RunsOfEqualSize(TLabelPages pages)
{
    std::vector<TLabelPages> runs;
    for (auto first = pages.begin(); first != pages.end();) {
        // The first page matches itself, so a run is not empty and the loop moves on.
        const auto end = std::find_if_not(first, pages.end(), [&](const auto& page) { return SameSize(page, *first); });
        runs.emplace_back(first, end);
        first = end;
    }
    return runs;
}

} // namespace quorrel
