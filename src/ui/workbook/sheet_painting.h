// How the cells and the headers of a sheet are painted.
#pragma once

#include "ui/workbook/sheet_model.h"

#include <QHeaderView>
#include <QStyledItemDelegate>

namespace quorrel {

/// Paints a cell's fill and text. Its borders are shared with its neighbours, so the grid draws them afterwards.
class TCellDelegate : public QStyledItemDelegate {
public:
    TCellDelegate(const TSheetModel& model, QObject* parent) : QStyledItemDelegate(parent), FModel(model) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    const TSheetModel& FModel;
};

/// Shrinks its captions to fit, since the rows and columns of a rack drawing are smaller than a letter.
class TSheetHeader : public QHeaderView {
public:
    TSheetHeader(Qt::Orientation orientation, QWidget* parent);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int section) const override;
};

} // namespace quorrel
