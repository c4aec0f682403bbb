#include "ui/workbook/sheet_painting.h"

#include "ui/widgets/convert.h"

#include <QPainter>

namespace quorrel {
namespace {

constexpr int cSmallestSection = 4;
constexpr int cSelectionAlpha = 70;

int TextFlags(const TCell& cell)
{
    const Qt::Alignment natural = Qt::AlignBottom | (cell.Number() ? Qt::AlignRight : Qt::AlignLeft);
    return (cell.Format.Centred ? Qt::AlignCenter : natural).toInt() | (cell.Format.WordWrap ? Qt::TextWordWrap : 0);
}

void PaintText(QPainter& painter, const QRect& rect, const QString& text, int flags)
{
    // Of a text that is too large for its cell, the beginning says most.
    const QFontMetrics metrics = painter.fontMetrics();
    const QRect needed = metrics.boundingRect(rect, flags, text);
    if (needed.height() > rect.height() + metrics.height() / 2)
        flags = (flags & ~Qt::AlignVertical_Mask) | Qt::AlignTop;
    if (needed.width() > rect.width() + metrics.averageCharWidth())
        flags = (flags & ~Qt::AlignHorizontal_Mask) | Qt::AlignLeft;
    painter.setPen(Qt::black);
    painter.drawText(rect, flags, text);
}

void PaintSelection(QPainter& painter, const QStyleOptionViewItem& option)
{
    QColor highlight = option.palette.color(QPalette::Highlight);
    if (option.state & QStyle::State_HasFocus) {
        painter.setPen(QPen(highlight, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.drawRect(option.rect.adjusted(1, 1, -2, -2));
    }
    if (option.state & QStyle::State_Selected) {
        highlight.setAlpha(cSelectionAlpha);
        painter.fillRect(option.rect, highlight);
    }
}

} // namespace

void TCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const TCell& cell = FModel.Sheet()->Cell(index.row(), index.column());
    painter->save();
    if (cell.Format.HasFill())
        painter->fillRect(option.rect, ToQColor(cell.Format.Background));
    if (!cell.IsBlank()) {
        painter->setFont(index.data(Qt::FontRole).value<QFont>());
        PaintText(*painter, option.rect.adjusted(1, 0, -1, 0), index.data().toString(), TextFlags(cell));
    }
    PaintSelection(*painter, option);
    painter->restore();
}

TSheetHeader::TSheetHeader(Qt::Orientation orientation, QWidget* parent) : QHeaderView(orientation, parent)
{
    setMinimumSectionSize(cSmallestSection);
    setSectionsClickable(true);
}

void TSheetHeader::paintSection(QPainter* painter, const QRect& rect, int section) const
{
    painter->fillRect(rect, palette().button());
    painter->setPen(palette().color(QPalette::Mid));
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());

    const QString caption = model()->headerData(section, orientation()).toString();
    const QSizeF needed = fontMetrics().size(Qt::TextSingleLine, caption);
    const double scale = std::min({1.0, (rect.width() - 2) / needed.width(), rect.height() / needed.height()});
    QFont fitting = font();
    fitting.setPointSizeF(fontInfo().pointSizeF() * scale);
    painter->setFont(fitting);
    painter->setPen(palette().color(QPalette::ButtonText));
    painter->drawText(rect.adjusted(0, 0, -1, 0), Qt::AlignCenter, caption);
}

} // namespace quorrel
