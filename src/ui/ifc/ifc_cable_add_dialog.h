// Creates an IFC cable with the ports of both its sides.
#pragma once

#include "ui/nodes/cable_add_dialog.h"

namespace quorrel {

class TIFCCableAdd : public TCableAdd {
    Q_OBJECT

public:
    static TModalResult Execute(TSession& session);

private:
    TIFCCableAdd(TSession& session, const QStringList& stacs, const QStringList& systemTypes);
};

} // namespace quorrel
