// Adds, edits or deletes a system. A delete takes its ports along, and unpatches their partners.
#pragma once

#include "ui/nodes/node_dialog.h"
#include "ui/widgets/combo_box.h"

namespace quorrel {

class TSYSNodeAddEditDelete : public TNodeDialog {
    Q_OBJECT

public:
    static TModalResult Execute(TSession& session, TDialogMode mode, const TOrmNode* system);
    static TModalResult Add(TSession& session);

private:
    TSYSNodeAddEditDelete(TSession& session, TDialogMode mode, const TOrmNode& system, const QStringList& types);

    bool Validate() override;
    bool DoUpdate() override;
    TOutcome DeleteNode() override;

    QLineEdit* const edt_NodeName = NewEdit("edt_NodeName");
    TVyxComboBox* const cb_NodeType;
    QPlainTextEdit* const mo_Notes = NewMemo("mo_Notes");
};

} // namespace quorrel
