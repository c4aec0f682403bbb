// The "Filter" box above a list, and the status line below it.
#pragma once

#include "ui/widgets/controls.h"
#include "ui/widgets/list_view.h"

#include <QStatusBar>

namespace quorrel {

class TFilterBar : public QWidget {
    Q_OBJECT

public:
    explicit TFilterBar(TListView* list);

    /// Filters the list again, after it was given new rows.
    void Apply();

signals:
    void Applied();

protected:
    /// The arrow and page keys move through the list while the user goes on typing.
    void keyPressEvent(QKeyEvent* event) override;

private:
    TListView* const FList;
    QLineEdit* const edt_Filter = NewEdit("edt_Filter");
};

QStatusBar* NewStatusBar();

} // namespace quorrel
