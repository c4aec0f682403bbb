/*
 * Opens a table of sites read from the server in STAC order. The manager gets two callables, one
 * that fetches the rows and one that opens the site dialog for a mode and a row.
 */
#include "ui/sites/site_manager.h"

#include "ui/sites/site_dialog.h"
#include "ui/widgets/manager.h"

namespace quorrel {
namespace {

// Counted from 0 in Columns(), where ID is 0 and STAC is 1; it must move with that column.
constexpr int cStacColumn = 1;

TListColumns<TOrmSite> Columns()
{
    using S = TOrmSite;
    return {
        {"ID", 5, &S::ID},
        {"STAC", 10, &S::SiteSTAC},
        {"Site Name", 36, &S::SiteName},
        {"Notes", 40, &S::Notes},
        {"Created On", 15, CreatedOnStr, {}, &S::CreatedOn},
        {"Created By", 12, &S::CreatedBy},
        {"Edited On", 15, EditedOnStr, {}, &S::EditedOn},
        {"Edited By", 12, &S::EditedBy},
    };
}

} // namespace

TModalResult TSiteManager::Execute(TSession& session)
{
    const TListOptions options{.Name = "vstSites",
                               .EmptyText = "Node Records",
                               .Sorting = soOneColumn,
                               .SortColumn = cStacColumn,
                               .Layouts = &session.MainConfig};
    // std::ref is needed because std::bind_front would otherwise store a copy of the session.
    TTableManager<TOrmSite> manager(
        session.Prompts, {"Site Manager", "Sites", "site"}, new TRecordList(session.Prompts, options, Columns()),
        [&session] { return session.Orm().RetrieveList<TOrmSite>("ORDER BY SiteSTAC"); },
        std::bind_front(Tfrm_Site_AddEditDelete::Execute, std::ref(session)));
    return manager.ShowModal();
}

} // namespace quorrel
