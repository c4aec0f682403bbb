// Adds, edits or deletes a user. Passwords are set on the server, with `quorrel-server set-password`.
#pragma once

#include "ui/session.h"
#include "ui/widgets/combo_box.h"
#include "ui/widgets/dialog.h"

namespace quorrel {

class TUsers_AddEditDelete : public TRecordDialog {
    Q_OBJECT

public:
    static TModalResult Execute(TSession& session, TDialogMode mode, const TOrmUsers& user);

private:
    TUsers_AddEditDelete(TSession& session, TDialogMode mode, const TOrmUsers& user);

    bool Validate() override;
    bool DoUpdate() override;

    TSession& FSession;
    TOrmUsers FUser;
    QLineEdit* const edt_UserName = NewEdit("edt_UserName");
    QLineEdit* const edt_FullName = NewEdit("edt_FullName");
    TVyxComboBox* const cb_Role =
        new TVyxComboBox("cb_Role", ToQStringList(std::array{cRoleAdmin, cRoleUser, cRoleReader}));
    QPlainTextEdit* const mmo_Notes = NewMemo("mmo_Notes");
};

} // namespace quorrel
