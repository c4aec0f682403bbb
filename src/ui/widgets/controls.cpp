#include "ui/widgets/controls.h"

#include <limits>

// The macro must stand outside any namespace.
static void LinkIcons()
{
    Q_INIT_RESOURCE(icons);
}

namespace quorrel {
namespace {

class TMemo : public QPlainTextEdit {
public:
    QSize sizeHint() const override { return {fontMetrics().averageCharWidth() * 44, fontMetrics().lineSpacing() * 5}; }
};

class TButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    /// The base class would pass Enter on to the dialog, which then saves.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (IsEnter(*event))
            click();
        else
            QPushButton::keyPressEvent(event);
    }
};

} // namespace

QLineEdit* NewEdit(const QString& name, TEditCharCase charCase)
{
    auto* edit = NewControl<QLineEdit>(name);
    ForceCase(edit, charCase);
    return edit;
}

QSpinBox* NewSpin(const QString& name, int value)
{
    auto* spin = NewControl<QSpinBox>(name);
    spin->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    spin->setValue(value);
    return spin;
}

QPlainTextEdit* NewMemo(const QString& name)
{
    auto* memo = NewControl<TMemo>(name);
    memo->setTabChangesFocus(true);
    return memo;
}

QLabel* NewLabel(const QString& name, const QString& text)
{
    auto* label = NewControl<QLabel>(name, text);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* NewHeading(const QString& text)
{
    QLabel* label = NewLabel("lbl_Heading", text);
    SetBold(label);
    return label;
}

void SetBold(QWidget* control)
{
    QFont font = control->font();
    font.setBold(true);
    control->setFont(font);
}

QPushButton* NewButton(const QString& name, const QString& caption)
{
    auto* button = NewControl<TButton>(name, caption);
    button->setAutoDefault(false);
    return button;
}

QFormLayout* NewForm(const std::vector<TFormRow>& rows)
{
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    for (const auto& [label, control] : rows) {
        if (label.isEmpty())
            form->setWidget(form->rowCount(), QFormLayout::FieldRole, control);
        else
            form->addRow(label, control);
    }
    return form;
}

QGroupBox* NewGroup(const QString& caption, QLayout* content)
{
    auto* group = new QGroupBox(caption);
    group->setLayout(content);
    return group;
}

QGroupBox* NewGroup(const QString& caption, QWidget* content)
{
    auto* layout = new QVBoxLayout;
    layout->addWidget(content);
    return NewGroup(caption, layout);
}

QString WithCase(QString text, TEditCharCase charCase)
{
    for (QChar& c : text) {
        if (charCase != ecNormal && c.unicode() < 0x80)
            c = charCase == ecUppercase ? c.toUpper() : c.toLower();
    }
    return text;
}

void ForceCase(QLineEdit* edit, TEditCharCase charCase)
{
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit, charCase](const QString& text) {
        const QString forced = WithCase(text, charCase);
        if (forced == text)
            return;
        const int caret = edit->cursorPosition();
        edit->setText(forced);
        edit->setCursorPosition(caret);
    });
}

std::string TextOf(const QLineEdit* edit)
{
    return edit->text().toStdString();
}

std::string TextOf(const QPlainTextEdit* memo)
{
    // toPlainText would also turn no-break spaces into spaces.
    QString text = memo->document()->toRawText();
    return text.replace(QChar::ParagraphSeparator, '\n').replace(QChar::LineSeparator, '\n').toStdString();
}

void SetValue(QSpinBox* spin, std::int64_t value)
{
    spin->setValue(static_cast<int>(std::clamp<std::int64_t>(value, spin->minimum(), spin->maximum())));
}

bool IsEnter(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

QIcon Icon(const QString& name)
{
    LinkIcons();
    return name.isEmpty() ? QIcon() : QIcon(":/icons/" + name + ".svg");
}

} // namespace quorrel
