// The one dialog behind the batch edits: it gives all selected ports the same value, or deletes them, in one batch.
#pragma once

#include "ui/batch/port_fields.h"
#include "ui/session.h"
#include "ui/widgets/dialog.h"

namespace quorrel {

enum TBatchEdit {
    beRack,
    beSB,
    beCDFVR,
    beTraffic,
    beTermination,
    beDirection,
    beRemoteStac,
    beNotes,
    beCustomPort,
    beSubShelf,
    beDelete,
};

class TBatch_Port : public TDialog {
    Q_OBJECT

public:
    /// The first port gives the initial values and the captions.
    static TModalResult Execute(TBatchEdit edit, TSession& session, const TPortArray& ports);

private:
    struct TDescription {
        QString Caption;
        std::vector<TPortField> Fields;
        const char* Columns; ///< What it writes.
        QString Failure;
    };
    static TDescription Describe(TBatchEdit edit, const TOrmPort& port, const TLinkedSite& site);

    TBatch_Port(TBatchEdit edit, TSession& session, const TPortArray& ports, TDescription description);

    bool Validate() override;
    bool DoUpdate() override;

    const TBatchEdit FEdit;
    TSession& FSession;
    const TPortArray FPorts;
    const TDescription FDescription;
    TOrmPort FValues;
};

} // namespace quorrel
