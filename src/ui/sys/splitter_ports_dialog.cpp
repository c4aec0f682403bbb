/*
 * Collects a rack, shelf, port range and termination for each side of a splitter and sends the
 * ports of both sides to the server as one batch. Each side is a TSideControls, whose Entries()
 * turns its widgets into the TSplitterSide that CreateSplitterPorts takes. PlanPortsAdd makes the
 * batch from these ports, and the session's Send adds the condition that the site still exists.
 */
#include "ui/sys/splitter_ports_dialog.h"

#include "editing/record_plans.h"
#include "ui/nodes/node_dialog.h"

namespace quorrel {

// The suffix, _IN or _OUT, keeps the control names of the two sides apart. The termination box is
// given no items to pick from, so it starts with a preset text that can be typed over.
TSYSPortsAdd_Splitter::TSideControls::TSideControls(const QString& suffix, int firstPort, int numPorts)
    : Rack(NewEdit("cxte_Rack" + suffix, ecUppercase)), Shelf(NewSpin("cxse_Shelf" + suffix)),
      FirstPort(NewSpin("cxse_FirstPort" + suffix, firstPort)), NumPorts(NewSpin("cxse_NumPorts" + suffix, numPorts)),
      TermType(new TVyxComboBox("cxcb_TermType" + suffix, {}, cFreeText))
{
    TermType->SetText(cTermType[omLCAPC]);
}

QGroupBox* TSYSPortsAdd_Splitter::TSideControls::NewPanel(const QString& caption) const
{
    return NewGroup(caption, NewForm({{"Rack", Rack},
                                      {"Shelf", Shelf},
                                      {"First Port", FirstPort},
                                      {"Num Ports", NumPorts},
                                      {"Termination", TermType}}));
}

TSplitterSide TSYSPortsAdd_Splitter::TSideControls::Entries() const
{
    return {TextOf(Rack), Shelf->value(), FirstPort->value(), NumPorts->value(), TermType->Text()};
}

// A null system is turned away before it is dereferenced, and the caller gets mrAbort.
TModalResult TSYSPortsAdd_Splitter::Execute(TSession& session, const TOrmNode* system)
{
    return TNodeDialog::Assigned(session.Prompts, system) ? TSYSPortsAdd_Splitter(session, *system).ShowModal()
                                                          : mrAbort;
}

TSYSPortsAdd_Splitter::TSYSPortsAdd_Splitter(TSession& session, const TOrmNode& system)
    : TDialog(session.Prompts, "Add Splitter Ports", "Add"), FSession(session), FSystem(system)
{
    auto* sides = new QHBoxLayout;
    sides->addWidget(FInputs.NewPanel("  Inputs  "));
    sides->addWidget(FOutputs.NewPanel("  Outputs  "));
    Content->addLayout(sides);
    Content->addWidget(NewGroup("Notes", cxm_Notes), 1);

    // The outputs follow the inputs, and can then be changed on their own.
    connect(FInputs.Rack, &QLineEdit::textChanged, this, [this] { FOutputs.Rack->setText(FInputs.Rack->text()); });
    // One way only: an output shelf set to 5 stays until the input shelf changes, say to 3, and
    // then becomes 3 as well.
    connect(FInputs.Shelf, &QSpinBox::valueChanged, FOutputs.Shelf, &QSpinBox::setValue);
}

bool TSYSPortsAdd_Splitter::DoUpdate()
{
    const auto ports =
        CreateSplitterPorts(FSystem, FInputs.Entries(), FOutputs.Entries(), TextOf(cxm_Notes), FSession.UserName());
    Written(FSession.Send(PlanPortsAdd(FSystem, ports)), "Failed to add system ports");
    return true; // Even after a refusal, so that the page shows what the server holds.
}

} // namespace quorrel
