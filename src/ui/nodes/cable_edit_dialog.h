// Edits or deletes an OSP or an IFC cable. An edit leaves the ports alone, even when it changes the fibre count.
#pragma once

#include "ui/nodes/cable_fields.h"
#include "ui/nodes/node_dialog.h"

namespace quorrel {

class TCableEditDelete : public TNodeDialog {
    Q_OBJECT

public:
    static TModalResult Execute(TSession& session, TDialogMode mode, const TOrmNode* cable);

private:
    TCableEditDelete(TSession& session, TDialogMode mode, const TOrmNode& cable, const QStringList& stacs,
                     const QStringList& types);

    bool DoUpdate() override;
    TOutcome DeleteNode() override;

    const TCableFields FFields;
};

} // namespace quorrel
