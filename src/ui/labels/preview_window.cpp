/*
 * Builds a modal window around a TLabelView, with a toolbar above it and a summary of the tape
 * below. The toolbar's actions call the view or Print, and the view's ZoomChanged signal keeps the
 * percentage on the bar current. The view and the printing share the same pages, which belong to
 * the caller's report.
 */
#include "ui/labels/preview_window.h"

#include "ui/labels/label_output.h"
#include "ui/widgets/actions.h"

#include <QPrinter>
#include <QToolBar>

namespace quorrel {
namespace {

QString Summary(const TLabelReport& report)
{
    const std::size_t count = report.Pages().size();
    if (count == 0)
        return "No labels";
    return QString("%1 %2, %3 mm of tape")
        .arg(count)
        .arg(count == 1 ? "label" : "labels")
        .arg(report.TotalLabelLength());
}

} // namespace

// The pages are borrowed, so the report must live until this returns; closing the window is what
// ends the call.
void TLabelPreview::Execute(IPrompts& prompts, const TLabelReport& report)
{
    TLabelPreview(prompts, report).ShowModal();
}

TLabelPreview::TLabelPreview(IPrompts& prompts, const TLabelReport& report)
    : TModalWindow(prompts, "Label Preview"), FPages(report.Pages()),
      pnl_Labels(NewControl<TLabelView>("pnl_Labels", FPages))
{
    QPushButton* btn_Close = NewButton("btn_Close", "Close");
    auto* footer = new QHBoxLayout;
    footer->addWidget(NewLabel("lbl_Summary", Summary(report)), 1);
    footer->addWidget(btn_Close);
    Body->addWidget(NewToolBar());
    Body->addWidget(pnl_Labels, 1);
    Body->addLayout(footer);
    SetSizeInText(105, 40);

    const auto showZoom = [this] { lbl_Zoom->setText(QString("%1%").arg(pnl_Labels->Zoom())); };
    // Called once by hand, because the signal comes only with a later change of zoom.
    showZoom();
    connect(pnl_Labels, &TLabelView::ZoomChanged, this, showZoom);
    connect(btn_Close, &QPushButton::clicked, this, &QDialog::reject);
    // Lets Home, End and the scrolling keys work at once, without a click on the labels.
    pnl_Labels->setFocus();
}

QToolBar* TLabelPreview::NewToolBar()
{
    auto* bar = new QToolBar;
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    AddAction(bar, Prompts, {"act_Print", "Print", "print", "Print the labels (Ctrl+P)", QKeySequence::Print},
              [this] { Print(); });
    bar->addSeparator();
    AddAction(bar, Prompts, {"act_ZoomOut", "Zoom Out", "zoom-out", "Zoom out (Ctrl+-)", QKeySequence::ZoomOut},
              [this] { pnl_Labels->StepZoom(-1); });
    lbl_Zoom->setAlignment(Qt::AlignCenter);
    // Room for three digits, so the buttons beside it do not shift between 50% and 600%.
    lbl_Zoom->setMinimumWidth(fontMetrics().horizontalAdvance(" 000% "));
    bar->addWidget(lbl_Zoom);
    AddAction(bar, Prompts, {"act_ZoomIn", "Zoom In", "zoom-in", "Zoom in (Ctrl++)", QKeySequence::ZoomIn},
              [this] { pnl_Labels->StepZoom(1); });
    AddAction(bar, Prompts, {"act_FitWidth", "Fit Width", "fit-width", "Make the longest label as wide as the window"},
              [this] { pnl_Labels->FitWidth(); });
    // With no labels the shortcuts are off too, so Print cannot be reached with the empty range 1
    // to 0.
    for (QAction* action : bar->actions())
        action->setEnabled(!FPages.empty());
    return bar;
}

void TLabelPreview::Print()
{
    // A new printer each time, because PrintLabels changes the one it gets: it takes out the
    // copies and the choice of pages.
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(cLabelsDocumentName);
    // Without a range to start from, the dialog of Qt 6.4 refuses every list of pages that the user types.
    printer.setFromTo(1, static_cast<int>(FPages.size()));
    if (!Prompts.AskPrinter(printer))
        return;
    // Made only after the dialog has closed, so the user does not answer it under a busy cursor.
    const TBusyCursor busy;
    PrintLabels(printer, FPages);
}

} // namespace quorrel
