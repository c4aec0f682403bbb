// What the dialogs for a new OSP cable and a new IFC cable do alike: build the cable and its ports, and save them.
#pragma once

#include "ui/nodes/cable_fields.h"
#include "ui/session.h"
#include "ui/widgets/dialog.h"

namespace quorrel {

class TCableAdd : public TDialog {
    Q_OBJECT

protected:
    TCableAdd(TSession& session, const QString& caption, TEnumNode kind, const TCableFields& fields);

    /// The ports of the sides are created in the order of these calls.
    TSideFields* AddSide(TPortType side, QFormLayout* location, QFormLayout* counting);

    TSession& Session;
    const TCableFields Fields;

private:
    bool DoUpdate() override;
    TOrmNode CreateCable() const;
    std::vector<TOrmPort> CreateAllPorts(const TOrmNode& cable);
    TOutcome SaveCable(const TOrmNode& cable, const std::vector<TOrmPort>& ports);
    void QueueUndo(TBatch& batch, const TOrmNode& earlierTry) const;

    const TEnumNode FKind;
    std::vector<TSideFields*> FSides;
    std::vector<TOrmNode> FTries; ///< What each OK has sent. The dialog outlives only those that got no answer.
    TID FLastOlderID = 0;         ///< The nodes up to this one were there before the first try.
};

} // namespace quorrel
