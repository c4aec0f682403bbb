// The header of a list: reports clicks on its columns, draws their sort arrows, and keeps their layout.
#pragma once

#include "client/config.h"
#include "ui/widgets/sort_list.h"

#include <QHeaderView>

namespace quorrel {

class TListHeader : public QHeaderView {
    Q_OBJECT

public:
    explicit TListHeader(const TSortList& sortList);

    std::vector<TCol> Layout();
    /// Skips what does not fit this header.
    void ApplyLayout(const std::vector<TCol>& columns);
    /// It keeps its height when every column is hidden, so that it can still be clicked.
    QSize sizeHint() const override { return QHeaderView::sizeHint().expandedTo(sectionSizeFromContents(0)); }

signals:
    void LeftClicked(int column, bool withCtrl);
    void RightClicked(int column);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int column) const override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    const TSortList& FSortList;
    bool FCtrlHeld = false;
};

} // namespace quorrel
