/*
 * Provides a combo box in two forms: a plain drop-down list, and a box for typing that can refuse
 * keys leading to no item. A typed key goes through keyPressEvent, which tests it with FindPrefix,
 * passes it on in the forced case and may fill in the rest of the item. Composed text is turned
 * into such a key first. FTyping holds the rules for all of this, and a helper object manages the
 * list that opens while typing.
 */
#include "ui/widgets/combo_box.h"

#include "editing/edit_refused.h"
#include "model/text.h"

#include <QCompleter>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QListView>
#include <QStringListModel>

#include <utility>

namespace quorrel {
namespace {

/// Runs the list that opens as the user types. As a popup it would grab the mouse and swallow the click that closes
/// it, so it is a window that grabs nothing, and this hands it the keys and closes it.
class TTypingList : public QObject {
public:
    // The list owns this object, so the two are destroyed together.
    explicit TTypingList(QComboBox* combo)
        : QObject(combo->completer()->popup()), FCombo(combo), FList(combo->completer()->popup())
    {
        FList->setParent(combo, Qt::ToolTip);
        FList->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The whole application is watched only while the list is open, because the events that
        // should close it may go to any widget.
        if (watched == FList && event->type() == QEvent::Show)
            qApp->installEventFilter(this);
        else if (watched == FList && event->type() == QEvent::Hide)
            qApp->removeEventFilter(this);
        else if (watched == FCombo && event->type() == QEvent::KeyPress)
            return PassKey(event);
        else if (watched->isWidgetType() && Closes(static_cast<QWidget*>(watched), event->type()))
            FList->hide();
        return false;
    }

private:
    /// The list gives the box what it does not use itself. Enter and Escape must not go on to the dialog.
    bool PassKey(QEvent* key) const
    {
        // The box must not see the original key as well, hence the return of true: it would be
        // handled twice.
        QCoreApplication::sendEvent(FList, key);
        key->accept();
        return true;
    }

    bool Closes(const QWidget* widget, QEvent::Type event) const
    {
        if (event == QEvent::MouseButtonPress || event == QEvent::Wheel)
            return widget->window() != FList;
        // The list is a window of its own and would stay behind if the dialog moved, changed size
        // or vanished.
        if (event == QEvent::Move || event == QEvent::Resize || event == QEvent::Hide)
            return widget == FCombo->window();
        return event == QEvent::FocusOut && widget == FCombo;
    }

    QComboBox* const FCombo;
    QWidget* const FList;
};

} // namespace

TVyxComboBox::TVyxComboBox(const QString& name, const QStringList& items)
{
    setObjectName(name);
    // None of these has to measure every item, of which there may be 20,000.
    setModel(new QStringListModel(items, this));
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    static_cast<QListView*>(view())->setUniformItemSizes(true);
    setMinimumContentsLength(10);
    setMaxVisibleItems(16);
    // Setting a model selects its first item, so the choice is cleared afterwards.
    setCurrentIndex(-1);
}

TVyxComboBox::TVyxComboBox(const QString& name, const QStringList& items, const TTyping& typing)
    : TVyxComboBox(name, items)
{
    FTyping = typing;
    // This creates the line edit and the completer that the lines below use, so it must come
    // first.
    setEditable(true);
    setInsertPolicy(NoInsert);
    completer()->setCompletionMode(QCompleter::PopupCompletion);
    completer()->setCaseSensitivity(typing.FixedSense == csCaseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
    static_cast<QListView*>(completer()->popup())->setUniformItemSizes(true);
    new TTypingList(this);
    FilterInput(lineEdit(), typing.CharCase);
}

void TVyxComboBox::SetItems(const QStringList& items)
{
    // Read before the new items go in, since replacing them resets the choice.
    const std::string text = Text();
    static_cast<QStringListModel*>(model())->setStringList(items);
    SetText(text);
}

void TVyxComboBox::SetText(std::string_view text)
{
    const QString wanted = ToQString(text);
    // A drop-down list can show only its items, so an unknown text becomes a new one. An editable
    // box shows it with index -1 and keeps its items.
    if (!isEditable() && !wanted.isEmpty() && findText(wanted) < 0)
        addItem(wanted);
    // Choosing an item also changes the edit text, so the wanted text is set last.
    setCurrentIndex(findText(wanted));
    setEditText(wanted);
}

int TVyxComboBox::ChosenIndex() const
{
    // The index can be out of date once the user has typed, so it counts only while its item
    // equals the text. With two items "X" and the second picked, this gives 1, where findText
    // alone would give 0.
    return currentIndex() >= 0 && itemText(currentIndex()) == currentText() ? currentIndex() : findText(currentText());
}

int TVyxComboBox::Integer(std::string_view what)
{
    const auto value = ParseInteger(Trim(Text()));
    if (value && std::in_range<int>(*value))
        return static_cast<int>(*value);
    setFocus();
    throw TEditRefused(value ? fmt::format("{}: {} is out of range", what, *value)
                             : fmt::format("{}: \"{}\" is not a whole number", what, Text()));
}

void TVyxComboBox::keyPressEvent(QKeyEvent* event)
{
    QString key = WithCase(event->text(), FTyping.CharCase);
    // Ctrl alone marks a command, but Ctrl with Alt is how AltGr may arrive, and that types
    // characters.
    const bool printable = !key.isEmpty() && key.front().category() != QChar::Other_Control &&
                           (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) != Qt::ControlModifier;
    if (!isEditable() || !FTyping.FixedList || !printable)
        return QComboBox::keyPressEvent(event);

    QLineEdit* edit = lineEdit();
    // The key will replace any selection, so only the text before the selection counts for the
    // test.
    const int caret = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    const int item = FindPrefix(edit->text().left(caret) + key);
    if (item < 0)
        return;

    QKeyEvent forced(event->type(), event->key(), event->modifiers(), WithCase(key, FTyping.FixedCase));
    QComboBox::keyPressEvent(&forced);
    const int typed = edit->cursorPosition();
    // With the items ALPHA and BETA and cItemsOnly, typing b leaves "B" and typed = 1. The text
    // becomes "BETA", and the selection of length 1 - 4 = -3 runs backwards from the end, marking
    // "ETA" with the caret after the B. The next key replaces that tail.
    if (FTyping.AutoComplete && typed == edit->text().size() && findText(edit->text()) < 0) {
        edit->setText(itemText(item));
        edit->setSelection(edit->text().size(), typed - edit->text().size());
    }
}

/// What a dead key or an input method composes arrives here, and must pass the same test as a key.
void TVyxComboBox::inputMethodEvent(QInputMethodEvent* event)
{
    if (!FTyping.FixedList || event->commitString().isEmpty())
        return QComboBox::inputMethodEvent(event);

    // Passes on the preedit text and the replacement without the committed text, which then goes
    // in as a key.
    QInputMethodEvent uncommitted(event->preeditString(), event->attributes());
    uncommitted.setCommitString({}, event->replacementStart(), event->replacementLength());
    QComboBox::inputMethodEvent(&uncommitted);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, event->commitString());
    keyPressEvent(&key);
}

int TVyxComboBox::FindPrefix(const QString& prefix) const
{
    // Without case sensitivity both sides are put in upper case, but WithCase changes ASCII
    // letters only, so others must match exactly.
    const TEditCharCase compared = FTyping.FixedSense == csCaseSensitive ? ecNormal : ecUppercase;
    const QString wanted = WithCase(prefix, compared);
    for (int item = 0; item < count(); ++item) {
        if (WithCase(itemText(item).left(wanted.size()), compared) == wanted)
            return item;
    }
    return -1;
}

} // namespace quorrel
