#include "ui/widgets/combo_box.h"

#include "editing/edit_refused.h"
#include "model/text.h"

#include <QCompleter>
#include <QKeyEvent>
#include <QListView>
#include <QStringListModel>

#include <utility>

namespace quorrel {

TVyxComboBox::TVyxComboBox(const QString& name, const QStringList& items)
{
    setObjectName(name);
    // None of these has to measure every item, of which there may be 20,000.
    setModel(new QStringListModel(items, this));
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    static_cast<QListView*>(view())->setUniformItemSizes(true);
    setMinimumContentsLength(10);
    setMaxVisibleItems(16);
    setCurrentIndex(-1);
}

TVyxComboBox::TVyxComboBox(const QString& name, const QStringList& items, const TTyping& typing)
    : TVyxComboBox(name, items)
{
    FTyping = typing;
    setEditable(true);
    setInsertPolicy(NoInsert);
    completer()->setCompletionMode(QCompleter::PopupCompletion);
    completer()->setCaseSensitivity(typing.FixedSense == csCaseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
    static_cast<QListView*>(completer()->popup())->setUniformItemSizes(true);
    ForceCase(lineEdit(), typing.CharCase);
}

void TVyxComboBox::SetItems(const QStringList& items)
{
    const std::string text = Text();
    static_cast<QStringListModel*>(model())->setStringList(items);
    SetText(text);
}

void TVyxComboBox::SetText(std::string_view text)
{
    const QString wanted = ToQString(text);
    if (!isEditable() && !wanted.isEmpty() && findText(wanted) < 0)
        addItem(wanted);
    setCurrentIndex(findText(wanted));
    setEditText(wanted);
}

int TVyxComboBox::ChosenIndex() const
{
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
    const bool printable = !key.isEmpty() && key.front().category() != QChar::Other_Control &&
                           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (!isEditable() || !FTyping.FixedList || !printable)
        return QComboBox::keyPressEvent(event);

    QLineEdit* edit = lineEdit();
    const int caret = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    const int item = FindPrefix(edit->text().left(caret) + key);
    if (item < 0)
        return;

    QKeyEvent forced(event->type(), event->key(), event->modifiers(), WithCase(key, FTyping.FixedCase));
    QComboBox::keyPressEvent(&forced);
    const int typed = edit->cursorPosition();
    if (FTyping.AutoComplete && typed == edit->text().size() && findText(edit->text()) < 0) {
        edit->setText(itemText(item));
        edit->setSelection(edit->text().size(), typed - edit->text().size());
    }
}

int TVyxComboBox::FindPrefix(const QString& prefix) const
{
    const TEditCharCase compared = FTyping.FixedSense == csCaseSensitive ? ecNormal : ecUppercase;
    const QString wanted = WithCase(prefix, compared);
    for (int item = 0; item < count(); ++item) {
        if (WithCase(itemText(item).left(wanted.size()), compared) == wanted)
            return item;
    }
    return -1;
}

} // namespace quorrel
