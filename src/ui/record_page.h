// A tab of the main window that shows records of the loaded site.
#pragma once

#include "ui/session.h"
#include "ui/widgets/actions.h"
#include "ui/widgets/dialog.h"
#include "ui/widgets/list_view.h"

namespace quorrel {

class TRecordPage : public QWidget {
    Q_OBJECT

public:
    /// Remembers the selected row. The main window calls it before the site is loaded again.
    virtual void NodeBookmarkSave() = 0;
    /// Shows the site as it is loaded now, and selects that row again.
    virtual void RefreshData() = 0;

protected:
    explicit TRecordPage(TSession& session);

    /// The options of a page's list: a saved layout and the column chooser.
    TListOptions ListOptions(const QString& name, const QString& emptyText, TSorting sorting, bool multiSelect) const;

    /// Adds a menu item that opens a dialog. When its result calls for it, the site is loaded again.
    QAction* AddDialogAction(QMenu* menu, const TActionInfo& info, std::function<TModalResult()> dialog);
    /// The same, for a dialog that adds rows to the site, and so needs one.
    QAction* AddNewRecordAction(QMenu* menu, const TActionInfo& info, TModalResult (*dialog)(TSession&));

    TSession& Session;
    QVBoxLayout* const Body;
    TID NodeBookmark = 0;
};

} // namespace quorrel
