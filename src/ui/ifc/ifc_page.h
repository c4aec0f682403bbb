// The IFC cables of the site, and the fibres of the current one: each OSP-side port beside its equipment-side twin.
#pragma once

#include "ui/nodes/node_page.h"
#include "ui/nodes/port_menu.h"
#include "ui/widgets/filter_bar.h"

namespace quorrel {

class TIFCForm : public TNodePage {
    Q_OBJECT

public:
    explicit TIFCForm(TSession& session);

private:
    TPortMenu* NewSideMenu(const QString& name, const QString& side, TPrintPortType printType);
    void PortsShown(const TPortArray& ports) override;
    void OpenPortMenu(const QPoint& position, int column) override;
    /// None, after a message, when a selected row has no equipment side.
    TPortArray GetSelectedEquPorts() const;

    QStatusBar* const StatusBar1 = NewStatusBar();
    TPortMenu* const pum_IFC_OS_Ports = NewSideMenu("pum_IFC_OS_Ports", "OSP", pptOSP);
    TPortMenu* const pum_IFC_EQ_Ports = NewSideMenu("pum_IFC_EQ_Ports", "EQU", pptSYS);
};

} // namespace quorrel
