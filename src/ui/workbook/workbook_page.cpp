/*
 * Keeps one workbook or none, and shows either its sheets or a hint label to match. Building and
 * clearing both pass through Show, which lends the workbook to the view and keeps the ownership in
 * WB. Export does nothing until there are sheets, and its dialog starts from the last choice made.
 */
#include "ui/workbook/workbook_page.h"

#include "sheets/formats/file_formats.h"
#include "workbook/site_workbook.h"

#include <QFile>
#include <QStandardPaths>

namespace quorrel {
namespace {

/// The working directory is no place for an export: it is hidden, and may hold the database.
QString DocumentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFile::exists(documents) ? documents : QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
}

} // namespace

TWBForm::TWBForm(TSession& session) : FSession(session), FLastExport{DocumentsFolder()}
{
    QFont font = lbl_GenerateRecords->font();
    font.setPixelSize(21);
    lbl_GenerateRecords->setFont(font);
    lbl_GenerateRecords->setAlignment(Qt::AlignCenter);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(lbl_GenerateRecords);
    layout->addWidget(sWorkbookTabControl1);
    ClearWorkbook();
}

TWBForm::~TWBForm()
{
    delete sWorkbookTabControl1; // It borrows the workbook, and Qt would delete it only after that is gone.
}

bool TWBForm::CreateAllWorksheets()
{
    const TBusyCursor busy;
    const auto showMessage = [this](const std::string& text) { FSession.Prompts.ShowMessage(ToQString(text)); };
    std::optional<TWorkbook> workbook = CreateSiteWorkbook(FSession.Site(), FSession.Orm(), showMessage);
    // Leaving before Show keeps the earlier workbook on display.
    if (!workbook)
        return false;
    Show(std::make_unique<TWorkbook>(std::move(*workbook)));
    return true;
}

void TWBForm::ExportWorkbook()
{
    if (!HasRecords())
        return;
    QStringList filters;
    for (const TFileFormatInfo& format : FileFormats())
        filters.append(ToQString(format.Caption));
    const auto choice = FSession.Prompts.AskSaveFile("Export Records", filters, FLastExport);
    if (!choice)
        return;
    // Stored before the save, so the next dialog starts from this choice even when the save
    // throws.
    FLastExport = *choice;

    const TBusyCursor busy;
    // The filters follow the order of FileFormats(), so the cast holds only while that order
    // matches the values of TFileFormat.
    SaveToSpreadsheetFile(*WB, QFile::encodeName(choice->FileName).toStdString(),
                          static_cast<TFileFormat>(choice->FilterIndex));
}

void TWBForm::Show(std::unique_ptr<TWorkbook> workbook)
{
    // The view must let go of the old workbook before the assignment below destroys it.
    sWorkbookTabControl1->LoadFromWorkbook(workbook.get());
    WB = std::move(workbook);
    // HasRecords reads WB, so this comes after the assignment. A workbook without sheets shows the
    // label.
    sWorkbookTabControl1->setVisible(HasRecords());
    lbl_GenerateRecords->setVisible(!HasRecords());
}

} // namespace quorrel
