/*
 * Shows the fields of one user and applies the addition, edit or deletion that the mode asks for.
 * FUser starts as a copy of the given record, so what the form does not show, such as the ID, goes
 * along when DoUpdate puts the inputs into it and sends it.
 */
#include "ui/users/user_dialog.h"

namespace quorrel {

TModalResult TUsers_AddEditDelete::Execute(TSession& session, TDialogMode mode, const TOrmUsers& user)
{
    return TUsers_AddEditDelete(session, mode, user).ShowModal();
}

TUsers_AddEditDelete::TUsers_AddEditDelete(TSession& session, TDialogMode mode, const TOrmUsers& user)
    : TRecordDialog(session.Prompts, mode, RecordCaption(mode, "Users", user.ID)), FSession(session), FUser(user)
{
    AddFields({{"User Name", edt_UserName}, {"Full Name", edt_FullName}, {"Role", cb_Role}, {"Notes", mmo_Notes}});
    edt_UserName->setText(ToQString(user.UName));
    edt_FullName->setText(ToQString(user.UFullName));
    // A role that is not among the offered ones is added to the list by SetText, so saving keeps
    // it.
    cb_Role->SetText(user.URole);
    mmo_Notes->setPlainText(ToQString(user.Notes));
}

bool TUsers_AddEditDelete::Validate()
{
    return Check(!edt_UserName->text().isEmpty(), "Must have a Users name", edt_UserName);
}

bool TUsers_AddEditDelete::DoUpdate()
{
    FUser.UName = TextOf(edt_UserName);
    FUser.UFullName = TextOf(edt_FullName);
    FUser.URole = cb_Role->Text();
    FUser.Notes = TextOf(mmo_Notes);
    // Not LoginCount: the user may have logged in since the list was read.
    return Written(FSession.Apply(ChangeOf(FUser, FSession.UserName(), "UName,UFullName,URole,Notes,EditedBy")),
                   FailureText());
}

} // namespace quorrel
