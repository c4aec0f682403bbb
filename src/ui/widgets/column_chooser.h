// The pop-up that shows and hides the columns of a list.
#pragma once

#include "ui/widgets/dialog.h"

class QHeaderView;
class QListWidget;

namespace quorrel {

class TColChooser : public TDialog {
    Q_OBJECT

public:
    /// Opens below the given column.
    static TModalResult Execute(IPrompts& prompts, QHeaderView& header, int column);

private:
    TColChooser(IPrompts& prompts, QHeaderView& header);

    void AddMarkButton(const QString& name, const QString& caption, const QString& icon, bool (*mark)(bool marked));
    bool DoUpdate() override;

    QHeaderView& FHeader;
    QListWidget* const CheckListBox1;
};

} // namespace quorrel
