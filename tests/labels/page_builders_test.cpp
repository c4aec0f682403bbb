/*
 * Builds labels with a ruler face whose text widths can be worked out by hand, then compares the
 * paper and its memos with expected lines. Layout turns a page into those lines, so one table can
 * hold label kinds with different numbers of memos. The later tests use pages without memos, made
 * by ReportOfLengths, to check the total tape length and the grouping of neighbouring pages.
 */
#include "labels/page_builders.h"

#include "labels/report_reading.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <functional>

namespace quorrel::test {
namespace {

/// The paper, then each memo: its block as measured from the paper's corner, font size, alignment and text.
TLines Layout(const TLabelPage& page)
{
    TLines lines{fmt::format("{:.4g}x{:.4g}", page.PaperWidth, page.PaperHeight)};
    for (const TLabelMemo& memo : page.Memos) {
        const auto& [left, top, width, height] = memo.Bounds;
        // The alignment is used as an index into the three letters, so its values must run left,
        // centre, right from 0. Adding the margins gives places on the paper, which do not shift
        // when a builder divides them differently between margin and memo.
        lines.push_back(fmt::format("{:.4g},{:.4g} {:.4g}x{:.4g} {} {} {}", page.MarginX + left, page.MarginY + top,
                                    width, height, memo.FontSize, "LCR"[memo.HAlign], memo.Text));
    }
    return lines;
}

TEST(PageBuilders, LayOutEveryKindOfLabel)
{
    const std::string w18(18, 'w');
    const std::string w30(30, 'w');
    const std::string w40(40, 'w');
    // "SHELF 123" has nine characters, which need 9 * 16 / 9 = 16 mm at size 16; with 4 mm on
    // either side the paper is 24 mm wide. In the drawer label, thirty characters at size 8 need
    // 26.7 mm, more than the 22 there are: as the first line they are set to the left, as the
    // second they stay centred.
    const std::pair<std::function<double(TLabelReport&)>, TLines> cases[] = {
        {[](auto& r) { return AddSingleLabelAutoWidth(r, "SHELF 123", 16); }, {"24x9", "4,1 16x7 16 C SHELF 123"}},
        {[](auto& r) { return AddSingleLabelFixedWidth(r, "a", 50); }, {"52x9", "4,1 50x7 16 L a"}},
        {[](auto& r) { return AddRackLabel(r, "123456789"); }, {"74.58x24", "1,1 72.58x22 64 C 123456789"}},
        {[&](auto& r) { return AddTFLabel(r, "n", w40, "b"); },
         {"66x9", "1,1 23x7 16 R n", "24,1 4x7 9 R  ", "28,1 39x3.5 9 L " + w40, "28,4.5 39x3.5 9 L b"}},
        {[&](auto& r) { return AddTailLabelAutoSize(r, "a", "b", "c", w30); },
         {"80x9", "3,1 30x3.5 9 R a", "3,4.5 30x3.5 9 R b", "33,1 14x7 9 C |", "47,1 30x3.5 9 L c",
          "47,4.5 30x3.5 9 L " + w30}},
        {[](auto& r) { return AddTailLabelX(r, "a", "b", "c", "d"); },
         {"84x9", "1,1 35x3.5 9 R a", "1,4.5 35x3.5 9 R b", "36,1 14x7 9 C  ", "50,1 35x3.5 9 L c",
          "50,4.5 35x3.5 9 L d"}},
        {[&](auto& r) { return AddTailLabelX(r, "a", w40, "c", "d"); },
         {"99.29x9", "1,1 40x3.5 9 R a", "1,4.5 40x3.5 9 R " + w40, "41,1 14x7 9 C  ", "55,1 40x3.5 9 L c",
          "55,4.5 40x3.5 9 L d"}},
        {[](auto& r) { return AddCableLabelAutoWidth(r, "abc", "d", 10, 2, true); },
         {"47.5x9", "3,1 3x3.5 9 R abc", "3,4.5 3x3.5 9 R d", "6,1 35.5x7 9 C |", "41.5,1 3x3.5 9 L abc",
          "41.5,4.5 3x3.5 9 L d"}},
        {[](auto& r) { return AddCableLabelAutoWidth(r, "abc", "d", 0, 1, false); },
         {"14x9", "3,1 3x3.5 9 R abc", "3,4.5 3x3.5 9 R d", "6,1 2x7 9 C |", "8,1 3x3.5 9 L ", "8,4.5 3x3.5 9 L "}},
        {[](auto& r) { return AddShortLabel(r, "a", "b"); }, {"35x9", "2.5,1 30x3.5 8 C a", "2.5,4.5 30x3.5 8 C b"}},
        {[](auto& r) { return AddFOMSLabel(r, "a", "b"); }, {"21x9", "0,1 21x3.5 8 C a", "0,4.5 21x3.5 8 C b"}},
        {[&](auto& r) { return AddDrawerLabel(r, w18, w30); },
         {"40x9", "9,1 22x3.5 8 C " + w18, "9,4.5 22x3.5 8 C " + w30}},
        {[&](auto& r) { return AddDrawerLabel(r, w30, "b"); }, {"40x9", "9,1 22x3.5 8 L " + w30, "9,4.5 22x3.5 8 C b"}},
    };
    for (const auto& [build, expected] : cases) {
        TLabelReport report(cRuler);
        const double width = build(report);
        ASSERT_EQ(report.Pages().size(), 1U);
        EXPECT_EQ(Layout(report.Pages()[0]), expected);
        // The comparison is exact, as the builder must return the very width that it gave the
        // page.
        EXPECT_EQ(width, report.Pages()[0].PaperWidth);
    }
}

TLabelReport ReportOfLengths(std::initializer_list<double> lengths)
{
    TLabelReport report(cRuler);
    for (const double length : lengths)
        report.AddPage({.PaperWidth = length});
    return report;
}

TEST(LabelReport, RoundsHalfAMillimetreOfTapeToTheEvenNeighbour)
{
    EXPECT_EQ(ReportOfLengths({}).TotalLabelLength(), 0);
    // The sum is 112.5, halfway, and goes down to the even 112; with 33.5 it is 113.5 and goes up
    // to 114.
    EXPECT_EQ(ReportOfLengths({80, 32.5}).TotalLabelLength(), 112);
    EXPECT_EQ(ReportOfLengths({80, 33.5}).TotalLabelLength(), 114);
    // An excess of a hundred-millionth still counts as exactly half, so this does not round up.
    EXPECT_EQ(ReportOfLengths({80, 32.50000001}).TotalLabelLength(), 112);
    // The sum is rounded, not the pages: 112.6 gives 113, where 80 and 32 would give 112.
    EXPECT_EQ(ReportOfLengths({80.3, 32.3}).TotalLabelLength(), 113);
}

TEST(LabelReport, RunsOfEqualSizeKeepTheOrderOfThePages)
{
    TLabelReport report = ReportOfLengths({66, 66, 21, 66, 66.2, 66.2});
    // As wide as the two pages before it but of another height, so it starts a run of its own. The
    // fourth page does too: it equals the first two, but the 21 stands between them, and only
    // neighbours are joined.
    report.AddPage({.PaperWidth = 66.2, .PaperHeight = 24});
    std::vector<std::size_t> sizes;
    for (const TLabelPages run : RunsOfEqualSize(report.Pages()))
        sizes.push_back(run.size());
    EXPECT_THAT(sizes, testing::ElementsAre(2, 1, 1, 2, 1));
}

} // namespace
} // namespace quorrel::test
