/*
 * Asks for either a run of ports or one custom port and sends the result to the server as one
 * batch. Execute frames the dialog with the session's SysAddPorts_State: it is loaded into the
 * controls before they are shown and read back from them afterwards. State() serves twice, as the
 * entries to remember and as the request that CreateSystemPorts turns into ports.
 */
#include "ui/sys/system_ports_dialog.h"

#include "editing/record_plans.h"
#include "ui/nodes/node_dialog.h"

namespace quorrel {

TModalResult TSYSPortsAdd::Execute(TSession& session, const TOrmNode* system)
{
    // Must come first, since the constructor is given *system.
    if (!TNodeDialog::Assigned(session.Prompts, system))
        return mrAbort;
    TSYSPortsAdd dialog(session, *system);
    dialog.StateLoad(session.SysAddPorts_State);
    const TModalResult result = dialog.ShowModal();
    // Stored whatever the result, so the entries survive a cancel as well as an add.
    session.SysAddPorts_State = dialog.State();
    return result;
}

TSYSPortsAdd::TSYSPortsAdd(TSession& session, const TOrmNode& system)
    : TDialog(session.Prompts, "Add System Ports", "Add"), FSession(session), FSystem(system)
{
    cxte_CustPort->setToolTip(
        "Ignores all fields above - Complete port information must be entered. Empty this to use above fields.");
    Content->addLayout(NewForm({{"Rack", cxte_Rack},
                                {"Shelf", cxse_Shelf},
                                {"Sub-Shelf", cxse_SubShelf},
                                {"Card", cxse_Card},
                                {"First Port", cxse_FirstPort},
                                {"Num Ports", cxse_NumPorts},
                                {"Custom Port", cxte_CustPort},
                                {"Port Type", cxcb_PortType},
                                {"Termination", cxcb_TermType},
                                {"Notes", cxm_Notes}}));
}

// The mirror of State(): a field left out of either one would not come back when the dialog opens
// again. A spin box clamps a number to its range, so a value outside it would return changed.
void TSYSPortsAdd::StateLoad(const TSysAddPorts_State& state)
{
    cxte_Rack->setText(ToQString(state.Rack));
    cxse_Shelf->setValue(state.Shelf);
    cxse_SubShelf->setValue(state.SubShelf);
    cxse_Card->setValue(state.Card);
    cxse_FirstPort->setValue(state.FirstPort);
    cxse_NumPorts->setValue(state.NumPorts);
    cxte_CustPort->setText(ToQString(state.CustPort));
    cxcb_PortType->SetText(state.PortType);
    cxcb_TermType->SetText(state.TermType);
    cxm_Notes->setPlainText(ToQString(state.Notes));
}

TSysAddPorts_State TSYSPortsAdd::State() const
{
    return {.Rack = TextOf(cxte_Rack),
            .Shelf = cxse_Shelf->value(),
            .SubShelf = cxse_SubShelf->value(),
            .Card = cxse_Card->value(),
            .FirstPort = cxse_FirstPort->value(),
            .NumPorts = cxse_NumPorts->value(),
            .CustPort = TextOf(cxte_CustPort),
            .PortType = cxcb_PortType->Text(),
            .TermType = cxcb_TermType->Text(),
            .Notes = TextOf(cxm_Notes)};
}

bool TSYSPortsAdd::DoUpdate()
{
    // Taken once, so that the ports and the failure text rest on the same entries.
    const TSysAddPorts_State request = State();
    // The failure text follows the custom port: with Rack A, First Port 1 and an empty Custom Port
    // it speaks of system ports, and with text in Custom Port it speaks of a custom port.
    Written(FSession.Send(PlanPortsAdd(FSystem, CreateSystemPorts(FSystem, request, FSession.UserName()))),
            request.CustPort.empty() ? "Failed to add system ports" : "Failed to add custom port");
    return true; // Even after a refusal, so that the page shows what the server holds.
}

} // namespace quorrel
