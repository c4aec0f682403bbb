/*
 * Works windows by the object names of their controls and refuses what a user could not do, such
 * as typing into a disabled box. Such a refusal is thrown as an exception, which ends the test or
 * script at that step. Modal dialogs are the hard part, as the call that opens one doesn't return
 * until it closes. InDialog therefore runs the script from a timer inside the dialog's own event
 * loop, and Submit builds on it for the plain case of filling in and pressing OK.
 */
#include "ui/support/driver.h"

#include "support/files.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QPointer>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace quorrel::test {
namespace {

void Require(bool condition, const QString& failure)
{
    if (!condition)
        throw std::runtime_error(failure.toStdString());
}

void TypeKeys(QWidget& control, const QString& text)
{
    // Clears the old text first, so that what follows replaces it.
    QTest::keyClick(&control, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&control, Qt::Key_Delete);
    for (const QChar c : text) {
        // The character travels as the text of the event, so no key code has to be found for it.
        // Only a line break needs a real key, because a memo acts on Return itself.
        QKeyEvent press(QEvent::KeyPress, c == '\n' ? Qt::Key_Return : Qt::Key_unknown, Qt::NoModifier, c);
        QApplication::sendEvent(&control, &press);
    }
}

} // namespace

void Type(QWidget& window, const QString& name, const QString& text)
{
    QWidget& control = Find(window, name);
    // A control on a tab that isn't in front counts as invisible and is refused too.
    Require(control.isEnabled() && control.isVisible(), name + " takes no input");
    control.setFocus();
    auto* combo = qobject_cast<QComboBox*>(&control);
    if (combo && !combo->isEditable()) {
        // Without this check an unknown text would be ignored silently, as setCurrentText only
        // picks items that exist in such a list.
        Require(combo->findText(text) >= 0, name + " does not offer " + text);
        return combo->setCurrentText(text);
    }
    TypeKeys(control, text);
    // The list of completions would otherwise stay open and catch the next input.
    if (combo)
        combo->completer()->popup()->hide();
}

void Fill(QWidget& window, std::initializer_list<std::pair<QString, QString>> entries)
{
    for (const auto& [control, text] : entries)
        Type(window, control, text);
}

std::string Text(const QWidget& window, const QString& name)
{
    const QWidget& control = Find(window, name);
    // A status bar has no text property, only its current message.
    if (const auto* bar = qobject_cast<const QStatusBar*>(&control))
        return bar->currentMessage().toStdString();
    // A property that a control doesn't have reads as an invalid value, so the first valid one
    // wins. An empty text is still valid and is returned as "".
    for (const char* property : {"text", "currentText", "plainText"}) {
        if (const QVariant text = control.property(property); text.isValid())
            return text.toString().toStdString();
    }
    throw std::runtime_error(name.toStdString() + " has no text");
}

void Press(QWidget& window, const QString& name)
{
    auto& button = Find<QAbstractButton>(window, name);
    // click() does nothing on a disabled button, so a test could pass without having pressed it.
    Require(button.isEnabled() && button.isVisible(), name + " cannot be pressed");
    button.click();
}

void Trigger(QWidget& window, const QString& name)
{
    auto& action = Find<QAction>(window, name);
    Require(action.isEnabled(), name + " is disabled");
    action.trigger();
}

TStrings Items(QMenu* menu)
{
    if (!menu)
        return {};
    TStrings items;
    for (const QAction* action : menu->actions()) {
        const std::string caption = action->isSeparator() ? "-" : action->text().toStdString();
        if (action->isVisible())
            items.push_back(action->isEnabled() ? caption : '(' + caption + ')');
    }
    // An open popup would catch the clicks and keys that follow.
    menu->close();
    return items;
}

void Choose(QMenu* menu, const QString& caption)
{
    Require(menu, "No menu is open for " + caption);
    const QList<QAction*> actions = menu->actions();
    const auto item = std::ranges::find(actions, caption, &QAction::text);
    // Closed before the check, so that a failure leaves no popup behind, and before the trigger,
    // so that a dialog opens with the menu out of the way, as for a user.
    menu->close();
    Require(item != actions.end() && (*item)->isEnabled(), "The menu does not offer " + caption);
    (*item)->trigger();
}

bool InDialog(const std::function<void()>& open, const TScript& script)
{
    // In a nested call this is the outer dialog, which must not be mistaken for the new one. At
    // the outermost level it is null.
    const QPointer<QWidget> behind = QApplication::activeModalWidget();
    bool opened = false;
    bool closed = false;
    // With no interval set, it fires on each pass of the event loop, until the new dialog is
    // there.
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || dialog == behind)
            return;
        // Must come before the script, whose own waiting runs the event loop and would start the
        // script a second time.
        timer.stop();
        opened = true;
        // An exception must not travel through Qt's event loop, so it is reported here as a test
        // failure.
        try {
            dialog->activateWindow();
            Require(QTest::qWaitForWindowActive(dialog), "The dialog does not come to the front");
            script(*dialog);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        // Noted before the clean-up below. A dialog left open has to be closed, or open() would
        // never return.
        closed = !dialog->isVisible();
        if (!closed)
            dialog->close();
    });
    timer.start();
    open();
    EXPECT_TRUE(opened) << "No dialog opened";
    return closed;
}

bool InDialog(QMenu* menu, const QString& caption, const TScript& script)
{
    return InDialog([&] { Choose(menu, caption); }, script);
}

void Submit(QMenu* menu, const QString& caption, std::initializer_list<std::pair<QString, QString>> entries)
{
    const bool closed = InDialog(menu, caption, [&](QWidget& dialog) {
        Fill(dialog, entries);
        Press(dialog, "btn_Ok");
    });
    // A dialog that refuses its input stays open, and this is where that shows.
    EXPECT_TRUE(closed) << caption.toStdString() << " stayed open";
}

void Snapshot(QWidget& window, const std::string& name)
{
    // Lets pending layout and painting finish, so that the picture shows the final state.
    QApplication::processEvents();
    EXPECT_TRUE(window.grab().save(QString::fromStdString(ArtifactPath("windows/" + name + ".png"))));
}

} // namespace quorrel::test
