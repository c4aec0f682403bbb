// The "Workbook" tab: builds the records of the loaded site, shows them, and saves them to a file.
#pragma once

#include "ui/session.h"
#include "ui/workbook/workbook_view.h"

namespace quorrel {

class TWBForm : public QWidget {
    Q_OBJECT

public:
    explicit TWBForm(TSession& session);
    ~TWBForm() override;

    /// When it returns false or throws, the page keeps the workbook that it was showing.
    bool CreateAllWorksheets();
    void ClearWorkbook() { Show(nullptr); }
    bool HasRecords() const { return WB && !WB->Sheets().empty(); }
    /// Asks for a file and a format. Throws when the file cannot be saved.
    void ExportWorkbook();

private:
    void Show(std::unique_ptr<TWorkbook> workbook);

    TSession& FSession;
    std::unique_ptr<TWorkbook> WB;
    TSaveChoice FLastExport;

    TWorkbookView* const sWorkbookTabControl1 = NewControl<TWorkbookView>("sWorkbookTabControl1");
    QLabel* const lbl_GenerateRecords = NewControl<QLabel>(
        "lbl_GenerateRecords", "After a site has been loaded \npress the Generate Record Spreadsheet.");
};

} // namespace quorrel
