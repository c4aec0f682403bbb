// Creates an OSP cable with its fibres.
#pragma once

#include "ui/nodes/cable_add_dialog.h"

namespace quorrel {

class TOSPCableAdd : public TCableAdd {
    Q_OBJECT

public:
    static TModalResult Execute(TSession& session);

private:
    TOSPCableAdd(TSession& session, const QStringList& stacs);

    void AddSite();
};

} // namespace quorrel
