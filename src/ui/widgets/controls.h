// Makes the plain controls, each under its object name, and reads what the user entered.
// A layout or a parent takes over what these functions return.
#pragma once

#include "ui/widgets/convert.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

namespace quorrel {

enum TEditCharCase { ecNormal, ecUppercase, ecLowercase };

template <class TControl, class... TArguments>
TControl* NewControl(const QString& name, TArguments&&... arguments)
{
    auto* control = new TControl(std::forward<TArguments>(arguments)...);
    control->setObjectName(name);
    return control;
}

/// Takes what the user enters as FilterInput says.
QLineEdit* NewEdit(const QString& name, TEditCharCase charCase = ecNormal);
/// Takes any 32-bit value.
QSpinBox* NewSpin(const QString& name, int value = 0);
/// Takes both the point and the comma as the decimal mark, under any locale.
QDoubleSpinBox* NewDecimalSpin(const QString& name);
QPlainTextEdit* NewMemo(const QString& name);
/// Shows its text on one line, never as markup, and cuts it short where the window has no room for it.
QLabel* NewLabel(const QString& name, const QString& text = {});
QLabel* NewHeading(const QString& text);
void SetBold(QWidget* control);
/// Enter presses it while it has the focus, but it never becomes the default button by itself.
QPushButton* NewButton(const QString& name, const QString& caption);

struct TFormRow {
    QString Label;
    QWidget* Control;
};
/// The controls of a form, from top to bottom, which is also their tab order.
QFormLayout* NewForm(const std::vector<TFormRow>& rows);
QGroupBox* NewGroup(const QString& caption, QLayout* content);
QGroupBox* NewGroup(const QString& caption, QWidget* content);

/// Keeps what the user types, pastes or drops on one line, and changes its case.
/// Text that the program sets stays as it is, however long.
void FilterInput(QLineEdit* edit, TEditCharCase charCase);
QString WithCase(QString text, TEditCharCase charCase);

std::string TextOf(const QLineEdit* edit);
std::string TextOf(const QPlainTextEdit* memo);
void SetValue(QSpinBox* spin, std::int64_t value);

bool IsEnter(const QKeyEvent& event);

/// One of the pictures in ui/icons.
QIcon Icon(const QString& name);

} // namespace quorrel
