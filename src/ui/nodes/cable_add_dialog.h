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
    TOutcome SaveCable(const TOrmNode& cable, std::vector<TOrmPort> ports);

    const TEnumNode FKind;
    std::vector<TSideFields*> FSides;
    TID FHalfSavedID = 0; ///< A cable that was added before the connection broke.
};

} // namespace quorrel
