#include "ui/widgets/list_delegate.h"

#include "ui/widgets/convert.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QPainter>
#include <QTextDocument>
#include <QToolTip>

namespace quorrel {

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
    if (!hint.isEmpty())
        hint = Qt::convertFromPlainText(hint.remove('\r'), Qt::WhiteSpacePre); // A tooltip guesses at markup.
    QToolTip::showText(event->globalPos(), hint, view);
    return true;
}

} // namespace quorrel
