// Works real windows as a user would. Controls are found by their object names.
#pragma once

#include <QMenu>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace quorrel::test {

using TStrings = std::vector<std::string>;

template <class T = QWidget>
T& Find(const QObject& window, const QString& name)
{
    T* found = window.findChild<T*>(name);
    if (!found)
        throw std::runtime_error("No such control: " + name.toStdString());
    return *found;
}

/// Replaces the text of an edit, memo, spin or combo box by typing; in a drop-down list, picks the item.
void Type(QWidget& window, const QString& control, const QString& text);
void Fill(QWidget& window, std::initializer_list<std::pair<QString, QString>> entries);
/// The text of any of those, or of a label, a button or a status bar.
std::string Text(const QWidget& window, const QString& control);
void Press(QWidget& window, const QString& button);
/// Runs an enabled action, as its menu item or toolbar button would.
void Trigger(QWidget& window, const QString& action);

/// The visible items: "Rack" when enabled, "(Rack)" when disabled, "-" for a separator. It closes the menu.
TStrings Items(QMenu* menu);
/// Clicks the item with that caption in an open menu.
void Choose(QMenu* menu, const QString& caption);

using TScript = std::function<void(QWidget& dialog)>;
/// Calls `open`, which must show a modal window, and runs the script in that window.
/// Returns whether the script closed it; if it did not, the window is cancelled.
bool InDialog(const std::function<void()>& open, const TScript& script);
bool InDialog(QMenu* menu, const QString& caption, const TScript& script);
/// Opens the dialog of a menu item, fills it in, presses its OK, and expects it to close.
void Submit(QMenu* menu, const QString& caption, std::initializer_list<std::pair<QString, QString>> entries = {});

/// Leaves a picture of the window in artifacts/windows/NAME.png.
void Snapshot(QWidget& window, const std::string& name);

} // namespace quorrel::test
