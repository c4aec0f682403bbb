#include "ui/widgets/list_header.h"

#include <QMouseEvent>
#include <QPainter>

namespace quorrel {
namespace {

constexpr int cWidestColumn = 4000;

} // namespace

TListHeader::TListHeader(const TSortList& sortList) : QHeaderView(Qt::Horizontal), FSortList(sortList)
{
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setTextElideMode(Qt::ElideRight);
    setSectionsMovable(true);
    setMaximumSectionSize(cWidestColumn);
    connect(this, &QHeaderView::sectionClicked, this, [this](int column) { emit LeftClicked(column, FCtrlHeld); });
}

std::vector<TCol> TListHeader::Layout()
{
    std::vector<TCol> columns;
    for (int column = 0; column < count(); ++column) {
        const bool hidden = isSectionHidden(column);
        showSection(column); // A hidden column keeps its width to itself.
        columns.push_back({column, visualIndex(column), sectionSize(column), !hidden});
        setSectionHidden(column, hidden);
    }
    return columns;
}

void TListHeader::ApplyLayout(const std::vector<TCol>& columns)
{
    // From left to right, so that no move displaces a column that is in place.
    auto byPosition = columns;
    std::ranges::stable_sort(byPosition, {}, &TCol::Position);
    for (const TCol& column : byPosition) {
        if (column.Index < 0 || column.Index >= count())
            continue;
        if (column.Position >= 0)
            moveSection(visualIndex(column.Index), std::min(column.Position, count() - 1));
        // A stretched column only took what was left. Its old width would keep it from giving way.
        const bool stretched = stretchLastSection() && visualIndex(column.Index) == count() - 1;
        if (column.Width > 0 && !stretched)
            resizeSection(column.Index, std::clamp(column.Width, minimumSectionSize(), cWidestColumn));
        setSectionHidden(column.Index, !column.Visible);
    }
}

void TListHeader::paintSection(QPainter* painter, const QRect& rect, int column) const
{
    painter->save();
    QHeaderView::paintSection(painter, rect, column);
    painter->restore();

    const TMySortDirection direction = FSortList.DirectionOf(column);
    if (direction == msdNone)
        return;
    const qreal half = fontMetrics().height() / 4.0;
    const qreal tip = direction == msdAscending ? -half * 0.6 : half * 0.6;
    const QPointF centre(rect.right() - half - 4, QRectF(rect).center().y());
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(palette().buttonText());
    painter->drawPolygon(QPolygonF({{0, tip}, {-half, -tip}, {half, -tip}}).translated(centre));
    painter->restore();
}

void TListHeader::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Two quick clicks on a caption are two clicks; on the edge of a column they fit it to its contents.
    if (cursor().shape() == Qt::SplitHCursor)
        QHeaderView::mouseDoubleClickEvent(event);
    else
        mousePressEvent(event);
}

void TListHeader::mouseReleaseEvent(QMouseEvent* event)
{
    FCtrlHeld = event->modifiers() & Qt::ControlModifier;
    if (event->button() == Qt::LeftButton)
        QHeaderView::mouseReleaseEvent(event);
}

void TListHeader::contextMenuEvent(QContextMenuEvent* event)
{
    // With every column hidden, the chooser is the only way back.
    const int column = hiddenSectionCount() == count() ? 0 : logicalIndexAt(event->pos());
    if (column >= 0)
        emit RightClicked(column);
}

} // namespace quorrel
