/*
 * Feeds a Qt view from a borrowed worksheet and pads the table so that it looks like an open-ended
 * sheet. Cells are read afresh at each call, but the row and column counts are fixed in SetSheet,
 * so a sheet that grows later needs SetSheet or AppendRow before the table follows.
 */
#include "ui/workbook/sheet_model.h"

#include "ui/widgets/convert.h"

#include <QFont>

namespace quorrel {
namespace {

constexpr int cLetters = 26;
constexpr int cMinRows = 50;
constexpr int cMargin = 2; // Empty rows and columns behind the last used one.

/// A to Z, then AA.
QString ColumnName(int col)
{
    // There is no zero digit, hence the - 1 below: column 27 gives B from 27 % 26 = 1, then A from
    // 27 / 26 - 1 = 0, so AB.
    const QChar last('A' + col % cLetters);
    return col < cLetters ? QString(last) : ColumnName(col / cLetters - 1) + last;
}

QFont FontOf(const TCellFormat& format)
{
    return {ToQString(cSheetFont), format.FontSize, format.Bold ? QFont::Bold : QFont::Normal};
}

} // namespace

void TSheetModel::SetSheet(const TWorksheet* sheet)
{
    beginResetModel();
    FSheet = sheet;
    FRowCount = sheet ? std::max({sheet->RowCount() + cMargin, sheet->RowHeights.Count(), cMinRows}) : 0;
    FColCount = sheet ? std::max({sheet->ColCount() + cMargin, sheet->ColWidths.Count(), cLetters}) : 0;
    endResetModel();
}

void TSheetModel::AppendRow()
{
    beginInsertRows({}, FRowCount, FRowCount);
    ++FRowCount;
    endInsertRows();
}

QVariant TSheetModel::data(const QModelIndex& index, int role) const
{
    // Without a sheet the table has no rows, so no valid index leads here while FSheet is null.
    const TCell& cell = FSheet->Cell(index.row(), index.column());
    if (role == Qt::DisplayRole)
        return ToQString(cell.AsText()).replace("\r\n", "\n").replace('\r', '\n');
    return role == Qt::FontRole ? FontOf(cell.Format) : QVariant();
}

QVariant TSheetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    return orientation == Qt::Horizontal ? ColumnName(section) : QString::number(section + 1);
}

} // namespace quorrel
