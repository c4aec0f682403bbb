// A grid with a tab below it for each sheet of a workbook.
#pragma once

#include "sheets/workbook.h"
#include "ui/widgets/controls.h"
#include "ui/workbook/sheet_grid.h"

#include <QTabBar>

namespace quorrel {

class TWorkbookView : public QWidget {
public:
    TWorkbookView();

    /// Borrows the workbook, whose active sheet follows the tabs from then on. Null shows nothing.
    void LoadFromWorkbook(TWorkbook* workbook);

private:
    void ShowSheet(int index);

    TWorkbook* FWorkbook = nullptr;
    TSheetGrid* const sWorksheetGrid1 = NewControl<TSheetGrid>("sWorksheetGrid1");
    QTabBar* const tab_Sheets = NewControl<QTabBar>("tab_Sheets");
};

} // namespace quorrel
