/*
 * Creates the standard controls of the dialogs and converts their contents to and from plain
 * values. The New functions set up a control and leave its placing to the caller; the private
 * subclasses change how some of them size, paint or take keys. Text typed or pasted into a line
 * edit passes through a filter object that FilterInput attaches, which removes line breaks and
 * forces the case. The text that code sets itself is not filtered.
 */
#include "ui/widgets/controls.h"

#include <QRegularExpression>
#include <QScreen>
#include <QStylePainter>

#include <limits>

// The macro must stand outside any namespace.
static void LinkIcons()
{
    // Keeps the linker from dropping the icons when they are part of a static library.
    Q_INIT_RESOURCE(icons);
}

namespace quorrel {
namespace {

/// Drops the line breaks at the ends, and puts a blank for those inside.
QString OneLine(const QString& text)
{
    static const QRegularExpression lineBreak("\\R");
    return text.split(lineBreak, Qt::SkipEmptyParts).join(' ');
}

class TInputFilter : public QObject {
public:
    TInputFilter(QLineEdit* edit, TEditCharCase charCase) : QObject(edit), FEdit(edit), FCharCase(charCase)
    {
        // An edit is reported before the caret's move, so FStart still tells where it began.
        connect(edit, &QLineEdit::textEdited, this, &TInputFilter::Filter);
        connect(edit, &QLineEdit::cursorPositionChanged, this, &TInputFilter::NoteStart);
        connect(edit, &QLineEdit::selectionChanged, this, &TInputFilter::NoteStart);
    }

private:
    // With a selection, an edit begins at its start and not at the caret.
    void NoteStart() { FStart = FEdit->hasSelectedText() ? FEdit->selectionStart() : FEdit->cursorPosition(); }

    void Filter(const QString& text)
    {
        const int caret = FEdit->cursorPosition();
        // Backspace leaves the caret before the old start, so the smaller of the two is taken.
        const int start = std::min(FStart, caret);
        // Only the text between start and caret is new, so line breaks already in a stored value
        // survive. Pasting "x" and a line break into "ab" after the a gives start 1 and caret 3;
        // the head becomes "ax", the text "axb", and the caret goes to 2.
        const QString head = text.left(start) + OneLine(text.mid(start, caret - start));
        const QString filtered = WithCase(head + text.mid(caret), FCharCase);
        // Leaving unchanged text alone matters, as setText clears the undo history and moves the
        // caret to the end.
        if (filtered == text)
            return;
        FEdit->setText(filtered);
        FEdit->setCursorPosition(static_cast<int>(head.size()));
    }

    QLineEdit* const FEdit;
    const TEditCharCase FCharCase;
    int FStart = 0;
};

class TDecimalSpin : public QDoubleSpinBox {
public:
    /// The base class would take the other mark for a group separator, and drop it.
    QValidator::State validate(QString& text, int& caret) const override
    {
        // Commas become points first and then all points become the locale's mark, so 1.5 and 1,5
        // read the same.
        text.replace(',', '.').replace('.', locale().decimalPoint());
        return QDoubleSpinBox::validate(text, caret);
    }
};

/// A stored name may be of any length and have any number of lines. It must not push a window off the screen.
class TLabel : public QLabel {
public:
    using QLabel::QLabel;

    QSize sizeHint() const override
    {
        return fontMetrics().size(Qt::TextSingleLine, OneLine(text())) + QSize(Indent() + 1, 0);
    }

    // The cap of 40 percent of the screen lets a layout shrink a long label, which paintEvent then
    // cuts with an ellipsis.
    QSize minimumSizeHint() const override { return sizeHint().boundedTo(screen()->availableSize() * 0.4); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const QRect room = contentsRect().adjusted(Indent(), 0, 0, 0);
        const QString line = fontMetrics().elidedText(OneLine(text()), Qt::ElideRight, room.width());
        QStylePainter(this).drawItemText(room, static_cast<int>(alignment()), palette(), isEnabled(), line,
                                         foregroundRole());
    }

private:
    // QLabel reports -1 when no indent has been set, which counts as none here.
    int Indent() const { return std::max(0, indent()); }
};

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
    FilterInput(edit, charCase);
    QPalette colors;
    colors.setColor(QPalette::PlaceholderText, Qt::darkGray); // Some dark palettes leave it black.
    edit->setPalette(colors);
    return edit;
}

QSpinBox* NewSpin(const QString& name, int value)
{
    auto* spin = NewControl<QSpinBox>(name);
    // The range must come before the value: with the default of 0 to 99, a value of 500 would be
    // cut to 99.
    spin->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    spin->setValue(value);
    return spin;
}

QDoubleSpinBox* NewDecimalSpin(const QString& name)
{
    return NewControl<TDecimalSpin>(name);
}

QPlainTextEdit* NewMemo(const QString& name)
{
    auto* memo = NewControl<TMemo>(name);
    memo->setTabChangesFocus(true);
    return memo;
}

QLabel* NewLabel(const QString& name, const QString& text)
{
    auto* label = NewControl<TLabel>(name, text);
    // Otherwise a name that looks like markup would be rendered instead of shown as it is.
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
    // In a dialog, an auto-default button could be pressed by Enter typed in another control.
    button->setAutoDefault(false);
    return button;
}

QFormLayout* NewForm(const std::vector<TFormRow>& rows)
{
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    for (const auto& [label, control] : rows) {
        // A row without a label still puts its control in the field column, in line with the
        // others; rowCount is the next free row.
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
        // Letters outside ASCII stay as they are. The length never changes, so a caret position
        // taken before the call still fits.
        if (charCase != ecNormal && c.unicode() < 0x80)
            c = charCase == ecUppercase ? c.toUpper() : c.toLower();
    }
    return text;
}

void FilterInput(QLineEdit* edit, TEditCharCase charCase)
{
    // The default limit of 32767 characters would cut longer stored texts.
    edit->setMaxLength(std::numeric_limits<int>::max());
    new TInputFilter(edit, charCase);
}

std::string TextOf(const QLineEdit* edit)
{
    return edit->text().toStdString();
}

std::string TextOf(const QPlainTextEdit* memo)
{
    // toPlainText would also turn no-break spaces into spaces.
    QString text = memo->document()->toRawText();
    // The raw text marks paragraphs and soft line breaks with Unicode separators, and both become
    // a newline here.
    return text.replace(QChar::ParagraphSeparator, '\n').replace(QChar::LineSeparator, '\n').toStdString();
}

void SetValue(QSpinBox* spin, std::int64_t value)
{
    // Clamped while still 64 bits wide, so the cast cannot wrap: 5000000000 in a spin box from
    // NewSpin becomes 2147483647.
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
