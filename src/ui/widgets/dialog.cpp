#include "ui/widgets/dialog.h"

#include "client/connection.h"

#include <QScreen>

namespace quorrel {
namespace {

struct TModeTexts {
    const char* Caption;
    const char* OkCaption;
    const char* Failing;
};
constexpr TModeTexts cModeTexts[] = {
    {"New", "Add", "adding"},
    {"Edit", "Update", "updating"},
    {"Delete", "Delete", "deleting"},
};

void CollectTabStops(const QLayout* layout, QWidgetList& stops)
{
    for (int i = 0; layout && i < layout->count(); ++i) {
        QWidget* widget = layout->itemAt(i)->widget();
        if (widget && widget->focusPolicy() & Qt::TabFocus)
            stops.append(widget);
        else
            CollectTabStops(widget ? widget->layout() : layout->itemAt(i)->layout(), stops);
    }
}

} // namespace

TModalWindow::TModalWindow(IPrompts& prompts, const QString& caption)
    : QDialog(FrontWindow()), Prompts(prompts), Body(new QVBoxLayout(this))
{
    setWindowTitle(caption);
}

TModalResult TModalWindow::ShowModal()
{
    const int result = exec();
    return result == Rejected ? mrCancel : static_cast<TModalResult>(result);
}

void TModalWindow::SetSizeInText(int characters, int lines)
{
    const QSize wanted(fontMetrics().horizontalAdvance('0') * characters, fontMetrics().lineSpacing() * lines);
    resize(wanted.expandedTo(sizeHint()).boundedTo(screen()->availableSize() * 0.92));
}

void TModalWindow::showEvent(QShowEvent* event)
{
    QWidgetList stops;
    CollectTabStops(Body, stops);
    for (qsizetype i = 1; i < stops.size(); ++i)
        setTabOrder(stops[i - 1], stops[i]);
    const auto first = std::ranges::find_if(stops, &QWidget::isEnabled);
    if (!focusWidget() && first != stops.end())
        (*first)->setFocus(Qt::TabFocusReason);
    QDialog::showEvent(event);
}

TDialog::TDialog(IPrompts& prompts, const QString& caption, const QString& okCaption)
    : TModalWindow(prompts, caption), btn_Ok(NewButton("btn_Ok", okCaption))
{
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btn_Ok);
    buttons->addWidget(btn_Cancel);
    Body->addLayout(Content, 1);
    Body->addSpacing(4);
    Body->addLayout(buttons);

    btn_Ok->setDefault(true);
    btn_Cancel->setAutoDefault(true); // So that OK does not look like the default while Cancel has the focus.
    connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btn_Ok, &QPushButton::clicked, this, Prompts.Guarded([this] { Submit(); }));
}

void TDialog::Submit()
try {
    if (Validate() && DoUpdate() && isVisible())
        accept();
} catch (const TWriteInDoubt&) {
    FWriteInDoubt = true;
    throw;
}

bool TDialog::Check(bool condition, const QString& message, QWidget* control)
{
    if (condition)
        return true;
    Prompts.ShowMessage(message);
    if (control)
        control->setFocus();
    return false;
}

bool TDialog::Written(const TOutcome& outcome, const QString& failure)
{
    if (outcome.IsOutdated()) {
        Prompts.ShowMessage(FWriteInDoubt ? "Your earlier try was saved after all, or someone else has changed these "
                                            "records. Nothing more was saved."
                                          : "Someone else has changed these records. Nothing was saved.",
                            "They will now be shown as they are.");
        done(mrOutdated);
    } else if (!outcome) {
        Prompts.ShowMessage(failure, ToQString(outcome.Error));
    }
    return static_cast<bool>(outcome);
}

TRecordDialog::TRecordDialog(IPrompts& prompts, TDialogMode mode, const QString& caption)
    : TDialog(prompts, caption, cModeTexts[mode].OkCaption), DialogMode(mode)
{}

void TRecordDialog::AddFields(QWidget* fields, int stretch)
{
    if (DialogMode == dmDelete) {
        fields->setEnabled(false);
        // The user must still be able to read what is about to go.
        QPalette readable = palette();
        for (const auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
            readable.setColor(QPalette::Disabled, role, readable.color(QPalette::Active, role));
        fields->setPalette(readable);
    }
    Content->addWidget(fields, stretch);
}

void TRecordDialog::AddFields(const std::vector<TFormRow>& rows)
{
    auto* panel = new QWidget;
    panel->setLayout(NewForm(rows));
    panel->layout()->setContentsMargins({});
    AddFields(panel);
}

QString TRecordDialog::FailureText(const QString& what) const
{
    return QString("Error %1 %2").arg(cModeTexts[DialogMode].Failing, what);
}

QString RecordCaption(TDialogMode mode, const QString& what, TID id)
{
    const QString caption = cModeTexts[mode].Caption + (' ' + what);
    return id == 0 ? caption : QString("%1 (%2)").arg(caption).arg(id);
}

} // namespace quorrel
