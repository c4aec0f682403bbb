// Shows one worksheet as a spreadsheet program would. The user can select and resize, but not edit.
#pragma once

#include "ui/workbook/sheet_model.h"

#include <QTableView>

namespace quorrel {

class TSheetGrid : public QTableView {
public:
    TSheetGrid();

    /// Borrows the sheet, and writes the sizes that the user drags into it. Null shows nothing.
    void SetSheet(TWorksheet* sheet);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
    double PixelsPerPoint() const { return logicalDpiY() / 72.0; }
    void ApplySizes(QHeaderView* header, const TSizes& sizes) const;
    void KeepSizes(QHeaderView* header, TSizes TWorksheet::*sizes);
    void PaintBorders(const QRect& area);

    TSheetModel* const FModel = new TSheetModel(this);
    TWorksheet* FSheet = nullptr;
};

} // namespace quorrel
