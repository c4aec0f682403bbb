// Adds the inputs and the paired outputs of an optical splitter to a system.
#pragma once

#include "ui/session.h"
#include "ui/widgets/combo_box.h"
#include "ui/widgets/dialog.h"

namespace quorrel {

class TSYSPortsAdd_Splitter : public TDialog {
    Q_OBJECT

public:
    static TModalResult Execute(TSession& session, const TOrmNode* system);

private:
    // The const pointers fix which widgets a side has, while the contents of the widgets can still
    // change.
    struct TSideControls {
        TSideControls(const QString& suffix, int firstPort, int numPorts);

        QGroupBox* NewPanel(const QString& caption) const;
        TSplitterSide Entries() const;

        QLineEdit* const Rack;
        QSpinBox* const Shelf;
        QSpinBox* const FirstPort;
        QSpinBox* const NumPorts;
        TVyxComboBox* const TermType;
    };

    TSYSPortsAdd_Splitter(TSession& session, const TOrmNode& system);

    bool DoUpdate() override;

    TSession& FSession;
    // A reference, so the caller's row must stay in place until ShowModal has returned;
    // AddDialogAction reloads the site only after that.
    const TOrmNode& FSystem;
    const TSideControls FInputs{"_IN", 1, 12};
    // Starts after the last default input, 12: 24 ports from 13 run to 36, two for each input.
    const TSideControls FOutputs{"_OUT", 13, 24};
    QPlainTextEdit* const cxm_Notes = NewMemo("cxm_Notes");
};

} // namespace quorrel
