/*
 * Shows all users in a sortable table, reads them through the session, and opens the user dialog
 * for changes.
 */
#include "ui/users/user_manager.h"

#include "ui/users/user_dialog.h"
#include "ui/widgets/manager.h"

namespace quorrel {
namespace {

TListColumns<TOrmUsers> Columns()
{
    using U = TOrmUsers;
    return {
        {"ID", 5, &U::ID},
        {"User Name", 16, &U::UName},
        {"Full Name", 24, &U::UFullName},
        {"Role", 8, &U::URole},
        {"App Revision", 0, &U::LatestRevision},
        {"Login Count", 0, &U::LoginCount},
        {"Notes", 24, &U::Notes},
        {"Created On", 15, CreatedOnStr, {}, &U::CreatedOn},
        {"Created By", 12, &U::CreatedBy},
        {"Edited On", 15, EditedOnStr, {}, &U::EditedOn},
        {"Edited By", 12, &U::EditedBy},
    };
}

} // namespace

TModalResult TUserManager::Execute(TSession& session)
{
    const TListOptions options{
        .Name = "vstUsers", .Sorting = soManyColumns, .SortColumn = 0, .Chooser = true, .Layouts = &session.MainConfig};
    // The loader and the dialog call both refer to the session, which must therefore outlive the
    // manager. std::ref keeps bind_front from storing a copy of it. The mode and the user are left
    // open in the bound call, for the manager to supply.
    TTableManager<TOrmUsers> manager(
        session.Prompts, {"User Manager", "Users", "user"}, new TRecordList(session.Prompts, options, Columns()),
        [&session] { return session.Orm().RetrieveList<TOrmUsers>(); },
        std::bind_front(TUsers_AddEditDelete::Execute, std::ref(session)));
    return manager.ShowModal();
}

} // namespace quorrel
