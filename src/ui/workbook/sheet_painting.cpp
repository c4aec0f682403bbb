/*
 * Paints a cell in layers, with its fill first, then its text, then a translucent selection, and
 * paints header captions scaled to their section. The delegate takes the format straight from the
 * model's sheet, but the text and font through the model's data, where line breaks are already
 * unified. Cell text shrinks in whole points and stops at a floor, while a caption shrinks by a
 * single factor without one.
 */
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

/// A position that has lost its last digit misleads, so a text gives up some of its size before any of its letters.
/// When it is still too large, its beginning shows.
void PaintText(QPainter& painter, const QRect& rect, const QString& text, int flags, QFont font)
{
    const auto needed = [&] { return QFontMetrics(font, painter.device()).boundingRect(rect, flags, text).size(); };
    // A 12 point font may fall to 12 * 3 / 4 = 9, so 12, 11, 10 and 9 are tried.
    const int smallest = font.pointSize() * 3 / 4;
    // The expanded size differs from the cell's as soon as the text is too large in either
    // direction.
    while (font.pointSize() > smallest && needed().expandedTo(rect.size()) != rect.size())
        font.setPointSize(font.pointSize() - 1);

    const QSize size = needed();
    // Text that overflows while centred or at the bottom would lose its first lines, so it is
    // pinned to the top. The width below is handled likewise.
    if (size.height() > rect.height())
        flags = (flags & ~Qt::AlignVertical_Mask) | Qt::AlignTop;
    if (size.width() > rect.width())
        flags = (flags & ~Qt::AlignHorizontal_Mask) | Qt::AlignLeft;
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(rect, flags, text);
}

void PaintSelection(QPainter& painter, const QStyleOptionViewItem& option)
{
    QColor highlight = option.palette.color(QPalette::Highlight);
    if (option.state & QStyle::State_HasFocus) {
        painter.setPen(QPen(highlight, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        // A pen two pixels wide straddles its path, so the inset keeps the frame inside the cell.
        painter.drawRect(option.rect.adjusted(1, 1, -2, -2));
    }
    if (option.state & QStyle::State_Selected) {
        // 70 of 255 is about 27 percent, which leaves fill and text visible underneath.
        highlight.setAlpha(cSelectionAlpha);
        painter.fillRect(option.rect, highlight);
    }
}

} // namespace

void TCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const TCell& cell = FModel.Sheet()->Cell(index.row(), index.column());
    painter->save();
    // White too, since the style has already put a solid colour under a selected cell.
    painter->fillRect(option.rect, cell.Format.HasFill() ? ToQColor(cell.Format.Background) : QColor(Qt::white));
    if (!cell.IsBlank()) {
        PaintText(*painter, option.rect.adjusted(1, 0, -1, 0), index.data().toString(), TextFlags(cell),
                  index.data(Qt::FontRole).value<QFont>());
    }
    PaintSelection(*painter, option);
    painter->restore();
}

TSheetHeader::TSheetHeader(Qt::Orientation orientation, QWidget* parent) : QHeaderView(orientation, parent)
{
    // Replaces Qt's own minimum, which depends on the style and could hold columns wider than
    // their set size.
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
    // Measured on a stand-in, so that neighbours come out alike.
    const QSizeF needed = fontMetrics().size(Qt::TextSingleLine, QString(caption.size(), 'A'));
    // The 1.0 keeps captions from growing. A section 22 pixels wide whose caption needs 40 gets
    // (22 - 2) / 40 = 0.5, if the height allows as much.
    const double scale = std::min({1.0, (rect.width() - 2) / needed.width(), rect.height() / needed.height()});
    QFont fitting = font();
    fitting.setPointSizeF(fontInfo().pointSizeF() * scale);
    painter->setFont(fitting);
    painter->setPen(palette().color(QPalette::ButtonText));
    painter->drawText(rect.adjusted(0, 0, -1, 0), Qt::AlignCenter, caption);
}

} // namespace quorrel
