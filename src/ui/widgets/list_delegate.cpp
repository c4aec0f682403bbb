#include "ui/widgets/list_delegate.h"

#include "ui/widgets/convert.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QPainter>
#include <QScreen>
#include <QTextLayout>
#include <QToolTip>

namespace quorrel {
namespace {

/// Breaks the text into lines, also inside a word, and ends it early where it would not fit into `room`.
QString Wrapped(QString text, const QFont& font, QSize room)
{
    QTextLayout layout(text.remove('\r').replace('\n', QChar::LineSeparator), font);
    QTextOption wrapping;
    wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(wrapping);

    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        if (lines.size() >= room.height() / QFontMetrics(font).lineSpacing()) {
            lines.append("…");
            break;
        }
        line.setLineWidth(room.width());
        lines.append(text.mid(line.textStart(), line.textLength()).remove(QChar::LineSeparator));
    }
    layout.endLayout();
    return lines.join('\n');
}

void DrawCursor(QPainter* painter, const QStyleOptionViewItem& option)
{
    painter->save();
    painter->setBrush(Qt::NoBrush);
    // Light inside dark shows on the selection and on every list colour, under any theme.
    painter->setPen(Qt::black);
    painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    painter->setPen(Qt::white);
    painter->drawRect(option.rect.adjusted(1, 1, -2, -2));
    painter->restore();
}

} // namespace

void TListDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (option->backgroundBrush.style() != Qt::NoBrush)
        option->palette.setColor(QPalette::Text, Qt::black); // The list colours are light under any theme.
}

void TListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    const bool darkTheme = option.palette.color(QPalette::Base).lightness() < 128;
    const QColor line = darkTheme ? option.palette.color(QPalette::Mid) : ToQColor(Tree_Lines);
    const QRect cell = option.rect;
    painter->fillRect(cell.left(), cell.bottom(), cell.width(), 1, line);
    painter->fillRect(cell.right(), cell.top(), 1, cell.height(), line);
    if (option.state & QStyle::State_HasFocus)
        DrawCursor(painter, option);
}

QSize TListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return {QStyledItemDelegate::sizeHint(option, index).width() + 6, option.fontMetrics.height() + 7};
}

QString TListDelegate::displayText(const QVariant& value, const QLocale&) const
{
    return value.toString().remove('\r').replace('\n', ' ');
}

bool TListDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                              const QModelIndex& index)
{
    QString hint = index.data(Qt::ToolTipRole).toString();
    if (hint.isEmpty() && index.isValid() && sizeHint(option, index).width() > option.rect.width())
        hint = index.data().toString();
    if (!hint.isEmpty()) {
        hint = Wrapped(hint, QToolTip::font(), view->screen()->availableSize() * 0.45);
        hint = "<p style='white-space:pre'>" + hint.toHtmlEscaped() + "</p>"; // A tooltip guesses at markup.
    }
    QToolTip::showText(event->globalPos(), hint, view);
    return true;
}

} // namespace quorrel
