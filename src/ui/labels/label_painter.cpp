#include "ui/labels/label_painter.h"

#include <QPainter>

#include <algorithm>

namespace quorrel {
namespace {

constexpr int cLayoutPixelSize = 256;
constexpr double cSmallestFontSize = 3;
constexpr double cFontSizeStep = 0.25;
/// A block that was sized to its text must not turn out too narrow by a rounding error.
constexpr double cToleranceMM = 1e-6;

QFont LabelFont()
{
    QFont font("Liberation Sans");
    font.setStyleHint(QFont::SansSerif, QFont::NoSubpixelAntialias);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setPixelSize(cLayoutPixelSize);
    return font;
}

/// Millimetres for each pixel of the layout, when the text is set in this many points.
double LayoutScale(double fontSize)
{
    return fontSize * 25.4 / 72 / cLayoutPixelSize;
}

/// Line breaks and tabs would be painted other than they are measured.
QString Printable(std::string_view text)
{
    QString printable = QString::fromUtf8(text);
    std::ranges::replace_if(
        printable, [](QChar c) { return c.isSpace(); }, u' ');
    return printable;
}

Qt::Alignment Alignment(THAlign align)
{
    return Qt::AlignVCenter | (align == haLeft ? Qt::AlignLeft : align == haRight ? Qt::AlignRight : Qt::AlignHCenter);
}

/// Where the text may go. Text that does not wrap may leave its block, but no text the paper.
QRectF TextRoom(const TLabelMemo& memo, QRectF block, double paperWidth)
{
    if (!memo.WordWrap) {
        const double before = block.left();
        const double after = paperWidth - block.right();
        if (memo.HAlign == haCenter)
            block.adjust(-std::min(before, after), 0, std::min(before, after), 0);
        else
            block.adjust(memo.HAlign == haRight ? -before : 0, 0, memo.HAlign == haLeft ? after : 0, 0);
    }
    block.setLeft(std::max(block.left(), 0.0) + cMemoGapMM);
    block.setRight(std::min(block.right(), paperWidth) - cMemoGapMM);
    return block;
}

} // namespace

TLabelPainter::TLabelPainter() : FFont(LabelFont()), FMetrics(FFont) {}

double TLabelPainter::TextWidth(std::string_view text, double fontSize) const
{
    return FMetrics.horizontalAdvance(Printable(text)) * LayoutScale(fontSize);
}

void TLabelPainter::Paint(QPainter& painter, const TLabelPage& page) const
{
    for (const TLabelMemo& memo : page.Memos) {
        painter.save();
        PaintMemo(painter, page, memo);
        painter.restore();
    }
}

/// The largest size, up to the memo's own, at which all of its text shows.
TLabelPainter::TTextFit TLabelPainter::Fit(const TLabelMemo& memo, const QRectF& room) const
{
    const double widthPerPoint = TextWidth(memo.Text, 1);
    for (double size = memo.FontSize; size > cSmallestFontSize; size -= cFontSizeStep) {
        if (widthPerPoint * size <= room.width() + cToleranceMM)
            return {size, false};
        const QRectF layoutRoom({}, room.size() / LayoutScale(size));
        if (memo.WordWrap &&
            layoutRoom.contains(FMetrics.boundingRect(layoutRoom, Qt::TextWordWrap, Printable(memo.Text))))
            return {size, true};
    }
    return {cSmallestFontSize, memo.WordWrap};
}

void TLabelPainter::PaintMemo(QPainter& painter, const TLabelPage& page, const TLabelMemo& memo) const
{
    const auto& [left, top, width, height] = memo.Bounds;
    const QRectF block(page.MarginX + left, page.MarginY + top, width, height);
    painter.setPen(QPen(Qt::black, memo.FrameWidth));
    if (memo.FrameWidth > 0)
        painter.drawRect(block);

    const QRectF room = TextRoom(memo, block, page.PaperWidth);
    const TTextFit fit = Fit(memo, room);
    const double scale = LayoutScale(fit.FontSize);
    const int flags = Alignment(memo.HAlign).toInt() | Qt::TextDontClip | (fit.Wrapped ? Qt::TextWordWrap : 0);
    painter.translate(room.topLeft());
    painter.scale(scale, scale);
    painter.setFont(FFont);
    painter.drawText(QRectF({}, room.size() / scale), flags, Printable(memo.Text));
}

} // namespace quorrel
