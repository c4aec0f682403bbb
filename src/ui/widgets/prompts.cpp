/*
 * Puts message boxes, file and print dialogs in front of the user, and turns exceptions from event
 * handlers into such boxes. Guarded wraps a handler as a slot, Guard runs it and picks the box by
 * the type of exception, and ShowBox displays it. Every window opened here takes its parent from
 * FrontWindow.
 */
#include "ui/widgets/prompts.h"

#include "editing/edit_refused.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>

namespace quorrel {
namespace {

void ShowBox(QMessageBox::Icon icon, const QString& text, const QString& detail)
{
    // Override cursors form a stack: this arrow covers a wait cursor that a caller still holds,
    // and uncovers it again when the box closes.
    const TBusyCursor notBusy(Qt::ArrowCursor);
    QMessageBox box(icon, QApplication::applicationName(), text, QMessageBox::Ok, FrontWindow());
    box.setInformativeText(detail);
    box.setTextFormat(Qt::PlainText);
    for (QLabel* label : box.findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText); // The box leaves its informative text to guesswork.
    box.exec();
}

} // namespace

void IPrompts::Guard(const std::function<void()>& handler)
{
    try {
        // A refusal is caught ahead of other exceptions, so it gets the warning box and not the
        // critical one.
        handler();
    } catch (const TEditRefused& refusal) {
        ShowMessage(QString::fromUtf8(refusal.what()));
    } catch (const std::exception& error) {
        ShowError(QString::fromUtf8(error.what()));
    }
}

std::function<void()> IPrompts::Guarded(std::function<void()> handler)
{
    // The slot keeps its own handler but only a pointer to the prompts, which must outlive every
    // connection that uses it.
    return [this, handler = std::move(handler)] { Guard(handler); };
}

void TDesktopPrompts::ShowMessage(const QString& text, const QString& detail)
{
    ShowBox(QMessageBox::Warning, text, detail);
}

void TDesktopPrompts::ShowInfo(const QString& text)
{
    ShowBox(QMessageBox::Information, text, {});
}

void TDesktopPrompts::ShowError(const QString& text)
{
    ShowBox(QMessageBox::Critical, text, {});
}

std::optional<TSaveChoice> TDesktopPrompts::AskSaveFile(const QString& title, const QStringList& filters,
                                                        const TSaveChoice& initial)
{
    // An index outside the list gives an empty filter. The dialog writes the user's choice back
    // into this variable.
    QString filter = filters.value(initial.FilterIndex);
    // The name of an existing file comes back without a question, so asking before overwriting is
    // up to the caller.
    const QString fileName = QFileDialog::getSaveFileName(FrontWindow(), title, initial.FileName, filters.join(";;"),
                                                          &filter, QFileDialog::DontConfirmOverwrite);
    if (fileName.isEmpty())
        return std::nullopt;
    // A filter that is not in the list has index -1, which becomes 0, the first one.
    return TSaveChoice{fileName, std::max(0, static_cast<int>(filters.indexOf(filter)))};
}

bool TDesktopPrompts::AskPrinter(QPrinter& printer)
{
    return QPrintDialog(&printer, FrontWindow()).exec() == QDialog::Accepted;
}

QWidget* FrontWindow()
{
    // A modal window goes first because it blocks the others. The result is null when the
    // application has no active window.
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? modal : QApplication::activeWindow();
}

TBusyCursor::TBusyCursor(Qt::CursorShape shape)
{
    QApplication::setOverrideCursor(shape);
}

TBusyCursor::~TBusyCursor()
{
    QApplication::restoreOverrideCursor();
}

} // namespace quorrel
