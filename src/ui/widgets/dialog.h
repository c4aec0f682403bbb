// The base of every modal window, and of those that check, write and close when the user presses OK.
#pragma once

#include "protocol/record_store.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/prompts.h"

#include <QDialog>

namespace quorrel {

enum TModalResult {
    mrOK = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrOutdated = 4, ///< No write is known to have succeeded, but the records may not be as the caller shows them.
};

inline bool NeedsReload(TModalResult result)
{
    return result == mrOK || result == mrOutdated;
}

class TModalWindow : public QDialog {
    Q_OBJECT

public:
    TModalResult ShowModal();

protected:
    /// It belongs to the window that is in front.
    TModalWindow(IPrompts& prompts, const QString& caption);

    /// Sizes the window in characters and lines of its font, as far as the screen allows.
    void SetSizeInText(int characters, int lines);
    /// Makes the tab order follow the layout, from top to bottom and left to right.
    void showEvent(QShowEvent* event) override;

    IPrompts& Prompts;
    QVBoxLayout* const Body;
};

class TDialog : public TModalWindow {
    Q_OBJECT

public:
    void reject() override { done(FWriteInDoubt ? int{mrOutdated} : Rejected); }

protected:
    /// The two buttons stay below whatever is added to Content.
    TDialog(IPrompts& prompts, const QString& caption, const QString& okCaption = "Ok");

    // OK runs these two, and closes the dialog when both return true. What they throw is shown and keeps it open.
    virtual bool Validate() { return true; }
    virtual bool DoUpdate() = 0;

    /// Returns `condition`. When it is false, shows the message and puts the focus on the control.
    bool Check(bool condition, const QString& message, QWidget* control = nullptr);
    /// Whether the server applied the write. When it did not, shows the message with the server's reason.
    /// When the records have changed under the dialog, it says that instead, and closes with mrOutdated.
    bool Written(const TOutcome& outcome, const QString& failure);

    QVBoxLayout* const Content = new QVBoxLayout;
    QPushButton* const btn_Ok;
    QPushButton* const btn_Cancel = NewButton("btn_Cancel", "Cancel");

private:
    void Submit();

    bool FWriteInDoubt = false; ///< An earlier OK got no answer.
};

enum TDialogMode { dmAdd, dmEdit, dmDelete };

/// Adds, edits or deletes one record. It works on a copy: nothing that a list shows changes before a reload.
class TRecordDialog : public TDialog {
    Q_OBJECT

protected:
    TRecordDialog(IPrompts& prompts, TDialogMode mode, const QString& caption);

    /// Adds a group or a panel of controls. In a delete, they only show the record.
    void AddFields(QWidget* fields, int stretch = 0);
    void AddFields(const std::vector<TFormRow>& rows);

    /// The add, update or delete that the mode asks for, in the user's name. An update writes the listed columns.
    template <Record T>
    TChange ChangeOf(T row, const std::string& userName, std::string_view columns = {}) const
    {
        if (DialogMode == dmDelete)
            return TChange::Delete(T::Table(), row.ID);
        row.EditedBy = userName;
        if (DialogMode == dmEdit)
            return TChange::Update(T::Table(), row, columns);
        row.StampNew(userName);
        return TChange::Add(T::Table(), row);
    }

    /// "Error adding record" and its like.
    QString FailureText(const QString& what = "record") const;

    const TDialogMode DialogMode;
};

/// "New Site", "Edit Site (7)" or "Delete Site (7)". Without an ID, no brackets.
QString RecordCaption(TDialogMode mode, const QString& what, TID id = 0);

} // namespace quorrel
