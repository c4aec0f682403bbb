/*
 * Paints labels as a column of equally tall rows, so that finding a row is one division. Row
 * height and page positions are computed from the zoom and the scroll bars whenever they are
 * needed, and only the bars' ranges must be renewed after a change of zoom or size. StepZoom and
 * FitWidth both go through SetZoom, which does this and announces the result. Painting turns the
 * exposed strip into row numbers and draws just those rows.
 */
#include "ui/labels/label_view.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QtMath>

#include <algorithm>
#include <array>

namespace quorrel {
namespace {

// Must stay in ascending order: StepZoom does binary searches in it, and its ends are the limits
// of SetZoom.
constexpr std::array cZoomSteps{50, 75, 100, 150, 200, 300, 400, 600};
constexpr int cSpacing = 10;
constexpr QColor cDeskColor(0xD9, 0xDC, 0xE0);
constexpr QColor cEdgeColor(0x9A, 0xA0, 0xA6);
constexpr QColor cNoteColor(0x4A, 0x50, 0x56);

} // namespace

// The largest size starts at 1 by 1 mm, so FitWidth has no zero divisor when there are no pages.
TLabelView::TLabelView(TLabelPages pages, QWidget* parent)
    : QAbstractScrollArea(parent), FPages(pages), FLargestMM(1, 1)
{
    for (const TLabelPage& page : FPages)
        FLargestMM = FLargestMM.expandedTo({page.PaperWidth, page.PaperHeight});
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn); // Or fitting the width could bring it in and spoil the fit.
}

void TLabelView::SetZoom(int percent)
{
    // The position is kept in rows, not pixels. With 12 mm labels at 96 dpi a row is 56 pixels at
    // 100% and 101 at 200%, so a scroll value of 140 is 2.5 rows and becomes 253. The range must
    // be renewed before the value is set, or the old maximum would cut it off.
    const double topRow = static_cast<double>(verticalScrollBar()->value()) / RowHeight();
    FZoom = std::clamp(percent, cZoomSteps.front(), cZoomSteps.back());
    UpdateScrollBars();
    verticalScrollBar()->setValue(qRound(topRow * RowHeight()));
    viewport()->update();
    emit ZoomChanged(FZoom);
}

void TLabelView::StepZoom(int direction)
{
    // FitWidth can leave a zoom between the steps: from 130, up gives 150 and down gives 100. The
    // limits are checked first because the searches would otherwise run off the array.
    if (direction > 0 && FZoom < cZoomSteps.back())
        SetZoom(*std::ranges::upper_bound(cZoomSteps, FZoom));
    else if (direction < 0 && FZoom > cZoomSteps.front())
        SetZoom(*std::prev(std::ranges::lower_bound(cZoomSteps, FZoom)));
}

void TLabelView::FitWidth()
{
    // PixelsPerMM contains FZoom, so the old zoom cancels out. Rounding down keeps the label
    // inside the gutters.
    SetZoom(qFloor(FZoom * (viewport()->width() - 2 * GutterWidth()) / (FLargestMM.width() * PixelsPerMM())));
}

QRectF TLabelView::PageRect(std::size_t index) const
{
    // The index is cast to int because unsigned arithmetic would wrap for a label above the view.
    const QPointF corner(GutterWidth() - horizontalScrollBar()->value(),
                         cSpacing + static_cast<int>(index) * RowHeight() - verticalScrollBar()->value());
    return {corner, QSizeF(FPages[index].PaperWidth, FPages[index].PaperHeight) * PixelsPerMM()};
}

void TLabelView::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    painter.fillRect(event->rect(), cDeskColor);
    painter.setPen(cNoteColor);
    if (FPages.empty())
        painter.drawText(viewport()->rect(), Qt::AlignCenter, "There are no labels to print for this selection.");

    const auto rowAt = [this](int y) -> std::size_t { return (verticalScrollBar()->value() + y) / RowHeight(); };
    const std::size_t end = std::min(FPages.size(), rowAt(event->rect().bottom()) + 1);
    // Rows begin cSpacing below the top of the content, so the first one is looked up that much
    // higher.
    for (std::size_t index = rowAt(std::max(0, event->rect().top() - cSpacing)); index < end; ++index) {
        painter.save();
        PaintRow(painter, index);
        painter.restore();
    }
}

void TLabelView::resizeEvent(QResizeEvent*)
{
    UpdateScrollBars();
}

void TLabelView::wheelEvent(QWheelEvent* event)
{
    if (event->modifiers() & Qt::ControlModifier)
        StepZoom(event->angleDelta().y());
    else
        QAbstractScrollArea::wheelEvent(event);
}

void TLabelView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Home || event->key() == Qt::Key_End)
        verticalScrollBar()->setValue(event->key() == Qt::Key_Home ? 0 : verticalScrollBar()->maximum());
    else
        QAbstractScrollArea::keyPressEvent(event);
}

double TLabelView::PixelsPerMM() const
{
    return logicalDpiX() / 25.4 * FZoom / 100;
}

int TLabelView::RowHeight() const
{
    return qCeil(FLargestMM.height() * PixelsPerMM()) + cSpacing;
}

int TLabelView::GutterWidth() const
{
    return fontMetrics().horizontalAdvance("000 mm") + 2 * cSpacing;
}

void TLabelView::UpdateScrollBars()
{
    const auto setUp = [this](QScrollBar* bar, int content, int visible) {
        bar->setRange(0, std::max(0, content - visible));
        bar->setPageStep(visible);
        bar->setSingleStep(RowHeight());
    };
    // Rounded down, so that a fraction of a pixel does not bring in the horizontal bar.
    setUp(horizontalScrollBar(), qFloor(FLargestMM.width() * PixelsPerMM()) + 2 * GutterWidth(), viewport()->width());
    setUp(verticalScrollBar(), static_cast<int>(FPages.size()) * RowHeight() + cSpacing, viewport()->height());
}

void TLabelView::PaintRow(QPainter& painter, std::size_t index) const
{
    const TLabelPage& page = FPages[index];
    const QRectF paper = PageRect(index);
    const QRectF before(paper.left() - GutterWidth(), paper.top(), GutterWidth() - cSpacing, paper.height());
    const QRectF after(paper.right() + cSpacing, paper.top(), GutterWidth(), paper.height());
    // Counted from 1, as PrintLabels counts the pages of a chosen range.
    painter.drawText(before, Qt::AlignRight | Qt::AlignVCenter, QString::number(index + 1));
    painter.drawText(after, Qt::AlignLeft | Qt::AlignVCenter, QString("%1 mm").arg(qRound(page.PaperWidth)));

    painter.fillRect(paper, Qt::white);
    painter.setPen(cEdgeColor);
    painter.drawRect(paper);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(paper.topLeft());
    painter.scale(PixelsPerMM(), PixelsPerMM());
    FLabelPainter.Paint(painter, page);
}

} // namespace quorrel
