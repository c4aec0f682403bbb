// The combo box of every dialog. It can restrict typing to text that begins one of its items.
#pragma once

#include "ui/widgets/controls.h"

#include <QComboBox>

namespace quorrel {

enum TCaseSense { csCaseSensitive, csCaseInSensitive };

class TVyxComboBox : public QComboBox {
    Q_OBJECT

public:
    struct TTyping {
        bool FixedList = false;                  ///< Swallow a key that leads to no item.
        TCaseSense FixedSense = csCaseSensitive; ///< How that test compares.
        TEditCharCase FixedCase = ecNormal;      ///< Forced onto a key that passed it.
        TEditCharCase CharCase = ecNormal;       ///< Forced onto every key, before the test.
        bool AutoComplete = false;               ///< Fill in the rest of the first item that fits.
    };

    /// A drop-down list that takes no text, with nothing chosen.
    TVyxComboBox(const QString& name, const QStringList& items);
    /// An empty box for typing, whose list opens as soon as the user types.
    TVyxComboBox(const QString& name, const QStringList& items, const TTyping& typing);

    /// Replaces the items and keeps the text.
    void SetItems(const QStringList& items);
    std::string Text() const { return currentText().toStdString(); }
    /// Shows the text even when no item has it, so that a stored value is never lost.
    void SetText(std::string_view text);
    /// The item that the text stands for, or -1. Among equal items it is the one that was picked.
    int ChosenIndex() const;
    /// Throws TEditRefused, and takes the focus, when the text is no 32-bit integer.
    int Integer(std::string_view what);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    int FindPrefix(const QString& prefix) const;

    TTyping FTyping;
};

/// Any text may be typed.
inline constexpr TVyxComboBox::TTyping cFreeText{};
/// Typing leads to one of the items, which are in upper case.
inline constexpr TVyxComboBox::TTyping cItemsOnly{.FixedList = true, .CharCase = ecUppercase, .AutoComplete = true};

} // namespace quorrel
