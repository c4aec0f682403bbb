// The systems of the site, and the ports of the current one.
#pragma once

#include "ui/nodes/node_page.h"
#include "ui/nodes/port_menu.h"

namespace quorrel {

class TSYSForm : public TNodePage {
    Q_OBJECT

public:
    explicit TSYSForm(TSession& session);

private:
    void PortsShown(const TPortArray& ports) override;
    void OpenPortMenu(const QPoint& position, int column) override;

    TPortMenu* const pum_Ports = new TPortMenu("pum_Ports", Session, this);
};

} // namespace quorrel
