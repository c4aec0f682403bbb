/*
 * Drives the label preview through its actions, keys and scroll bars and checks what the view then
 * shows. The fixture owns the report that a test fills with labels before it calls InPreview,
 * which opens the preview on that report and hands its window to the script. One test covers
 * scrolling and zooming over a long report, the other a print that is cancelled or fails.
 */
#include "ui/labels/preview_window.h"

#include "labels/page_builders.h"
#include "ui/support/window_test.h"

#include <QPrinter>
#include <QScrollBar>
#include <QTest>

namespace quorrel::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LabelPreview : public testing::Test {
protected:
    bool InPreview(const TScript& script)
    {
        return InDialog([this] { TLabelPreview::Execute(FPrompts, FReport); }, script);
    }

    TTestPrompts FPrompts;
    TLabelPainter FMeasure;
    TLabelReport FReport{FMeasure};
};

// Looks for a nearly black pixel along the middle row of the page only, so ink above or below that
// row does not count. The page must be scrolled into view first, as the picture is taken from the
// viewport.
bool ShowsInk(const TLabelView& view, std::size_t index)
{
    const QImage image = view.viewport()->grab(view.PageRect(index).toRect()).toImage();
    for (int x = 0; x < image.width(); ++x)
        if (qGray(image.pixel(x, image.height() / 2)) < 40)
            return true;
    return false;
}

TEST_F(LabelPreview, ScrollsAndZoomsThroughThousandsOfLabelsInTrueProportion)
{
    for (int i = 0; i < 1000; ++i) {
        AddFOMSLabel(FReport, "", "");
        AddTFLabel(FReport, "TF " + std::to_string(i), "AAAA  1A01S1P1-12", "BBBB  2A01S1P1-12");
    }
    EXPECT_TRUE(InPreview([](QWidget& preview) {
        auto& view = Find<TLabelView>(preview, "pnl_Labels");
        const QRectF visible = view.viewport()->rect();
        // Each of the 1000 rounds adds a label of 21 mm and one of 66 mm: 1000 * (21 + 66) =
        // 87000.
        EXPECT_EQ(Text(preview, "lbl_Summary"), "2000 labels, 87000 mm of tape");
        EXPECT_DOUBLE_EQ(view.PageRect(0).width() / view.PageRect(0).height(), 21.0 / 9);
        EXPECT_DOUBLE_EQ(view.PageRect(1).width() / view.PageRect(1).height(), 66.0 / 9);

        QTest::keyClick(preview.focusWidget(), Qt::Key_End);
        EXPECT_TRUE(visible.contains(view.PageRect(1999)));
        EXPECT_TRUE(ShowsInk(view, 1999));
        // Even indexes are the FOMS labels, which were added with empty texts, so the last but one
        // page has nothing to show.
        EXPECT_FALSE(ShowsInk(view, 1998));

        view.verticalScrollBar()->setValue(1001 * view.verticalScrollBar()->singleStep());
        const QRectF before = view.PageRect(1001);
        Trigger(preview, "act_ZoomIn");
        Trigger(preview, "act_ZoomIn");
        EXPECT_EQ(Text(preview, "lbl_Zoom"), "300%");
        // The top left corner stays where it was while the size doubles, so the two steps to 300%
        // started from 150%.
        EXPECT_EQ(view.PageRect(1001), QRectF(before.topLeft(), 2 * before.size()));

        Trigger(preview, "act_FitWidth");
        EXPECT_EQ(view.horizontalScrollBar()->maximum(), 0);
        EXPECT_GT(view.PageRect(1001).width(), 0.7 * visible.width());
        for (int i = 0; i < 10; ++i)
            Trigger(preview, "act_ZoomOut");
        EXPECT_EQ(Text(preview, "lbl_Zoom"), "50%");
        Press(preview, "btn_Close");
    }));
}

TEST_F(LabelPreview, StaysOpenWhenPrintingIsCancelledOrFails)
{
    const TTempDir dir;
    AddSingleLabelAutoWidth(FReport, "D1", 16);
    EXPECT_FALSE(InPreview([&](QWidget& preview) {
        // The first pass cancels and must stay silent. The second accepts a file in a folder that
        // does not exist, which gives the one message expected after both.
        for (const bool accepted : {false, true}) {
            FPrompts.OnPrinter = [&](QPrinter& printer) {
                printer.setOutputFileName((dir / "missing/labels.pdf").c_str());
                return accepted;
            };
            Trigger(preview, "act_Print");
        }
    }));
    EXPECT_THAT(FPrompts.Said(), ElementsAre(HasSubstr("No such file or directory")));
}

} // namespace
} // namespace quorrel::test
