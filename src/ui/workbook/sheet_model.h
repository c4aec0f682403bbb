// One worksheet as a Qt table, with lettered columns and numbered rows.
#pragma once

#include "sheets/worksheet.h"

#include <QAbstractTableModel>

namespace quorrel {

class TSheetModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    /// Borrows the sheet. Null empties the table.
    void SetSheet(const TWorksheet* sheet);
    const TWorksheet* Sheet() const { return FSheet; }
    /// Adds an empty row to the table, but not to the sheet.
    void AppendRow();

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : FRowCount; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : FColCount; }
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const TWorksheet* FSheet = nullptr;
    int FRowCount = 0;
    int FColCount = 0;
};

} // namespace quorrel
