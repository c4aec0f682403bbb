// The OSP cables of the site, and the fibres of the current one.
#pragma once

#include "ui/nodes/node_page.h"
#include "ui/nodes/port_menu.h"

namespace quorrel {

class TOSPForm : public TNodePage {
    Q_OBJECT

public:
    explicit TOSPForm(TSession& session);

private:
    void PortsShown(const TPortArray& ports) override;
    void OpenPortMenu(const QPoint& position, int column) override;

    TPortMenu* const pum_Ports = new TPortMenu("pum_Ports", Session, this);
};

} // namespace quorrel
