// Adds a run of numbered ports, or one custom port, to a system. It opens with the entries that it closed with.
#pragma once

#include "ui/session.h"
#include "ui/widgets/combo_box.h"
#include "ui/widgets/dialog.h"

namespace quorrel {

// Opened through Execute, because the constructor alone leaves the controls at their defaults and
// StateLoad has to follow it.
class TSYSPortsAdd : public TDialog {
    Q_OBJECT

public:
    static TModalResult Execute(TSession& session, const TOrmNode* system);

private:
    TSYSPortsAdd(TSession& session, const TOrmNode& system);

    // Has to run before the dialog is shown, or it would overwrite what the user has typed.
    void StateLoad(const TSysAddPorts_State& state);
    TSysAddPorts_State State() const;
    bool DoUpdate() override;

    TSession& FSession;
    // Only a reference, so the row must stay valid until the modal run ends.
    const TOrmNode& FSystem;
    QLineEdit* const cxte_Rack = NewEdit("cxte_Rack", ecUppercase);
    QSpinBox* const cxse_Shelf = NewSpin("cxse_Shelf");
    QSpinBox* const cxse_SubShelf = NewSpin("cxse_SubShelf");
    QSpinBox* const cxse_Card = NewSpin("cxse_Card");
    QSpinBox* const cxse_FirstPort = NewSpin("cxse_FirstPort");
    QSpinBox* const cxse_NumPorts = NewSpin("cxse_NumPorts");
    QLineEdit* const cxte_CustPort = NewEdit("cxte_CustPort", ecUppercase);
    // Both combo boxes list known texts but take others as well, so a type from the saved state
    // need not be in the list.
    TVyxComboBox* const cxcb_PortType = new TVyxComboBox("cxcb_PortType", ToQStringList(cSysPortTypes), cFreeText);
    TVyxComboBox* const cxcb_TermType = new TVyxComboBox("cxcb_TermType", ToQStringList(cTermType), cFreeText);
    QPlainTextEdit* const cxm_Notes = NewMemo("cxm_Notes");
};

} // namespace quorrel
