/*
 * Gives the record pages shared list options, and menu items whose dialogs can lead to a reload. A
 * click runs the dialog, and its result goes through NeedsReload before Session.RefreshAll is
 * called. An item that adds records puts its site check in front of the dialog and then joins the
 * same chain.
 */
#include "ui/record_page.h"

namespace quorrel {

TRecordPage::TRecordPage(TSession& session) : Session(session), Body(new QVBoxLayout(this))
{
    Body->setContentsMargins(6, 6, 6, 6);
}

TListOptions TRecordPage::ListOptions(const QString& name, const QString& emptyText, TSorting sorting,
                                      bool multiSelect) const
{
    return {.Name = name,
            .EmptyText = emptyText,
            .Sorting = sorting,
            .MultiSelect = multiSelect,
            .Chooser = true,
            .Layouts = &Session.MainConfig};
}

QAction* TRecordPage::AddDialogAction(QMenu* menu, const TActionInfo& info, std::function<TModalResult()> dialog)
{
    // The action keeps the dialog callable itself, because a click comes after this method has
    // returned.
    return AddAction(menu, Session.Prompts, info, [this, dialog = std::move(dialog)] {
        if (NeedsReload(dialog()))
            Session.RefreshAll();
    });
}

QAction* TRecordPage::AddNewRecordAction(QMenu* menu, const TActionInfo& info, TModalResult (*dialog)(TSession&))
{
    return AddDialogAction(menu, info, [this, dialog] {
        if (Session.SiteData.SiteID() > 0)
            return dialog(Session);
        Session.Prompts.ShowMessage("Please select a site");
        return mrAbort;
    });
}

} // namespace quorrel
