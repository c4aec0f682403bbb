// The controls that the cable dialogs share: those of the cable itself, and those that lay out one of its sides.
#pragma once

#include "editing/port_layout.h"
#include "ui/widgets/combo_box.h"

namespace quorrel {

/// Each dialog makes these controls as it needs them, and places them.
struct TCableFields {
    TVyxComboBox* StacA;
    TVyxComboBox* StacB;
    QSpinBox* NodeNo;
    TVyxComboBox* NumPorts;
    TVyxComboBox* Route;
    TVyxComboBox* NodeType;
    QPlainTextEdit* Notes = NewMemo("mo_Notes");

    /// The usual rows, for a type box with the given label.
    std::vector<TFormRow> Rows(const QString& typeLabel) const;
    void LoadRecord(const TOrmNode& cable) const;
    /// Throws TEditRefused for a fibre count that is no number or too large.
    void SaveRecord(TOrmNode& cable) const;
};

class TSideFields : public QObject {
    Q_OBJECT

public:
    /// Adds its rows to the two forms, which may be one and the same.
    TSideFields(TPortType side, QFormLayout* location, QFormLayout* counting, QObject* parent);

    TPortType Side() const { return FSide; }
    /// Chooses the shelf type, and with it the labels and the presets.
    void SetShelfType(TShelfType shelfType) { cb_ShelfType->SetText(cShelfType[shelfType]); }
    /// Throws TEditRefused for a text that is no number.
    TCreateRec CreateRec() const;

signals:
    void PresetApplied(const TShelfPreset& preset);

private:
    /// "se_SB" for an OSP cable; "se_OS_SB" or "se_EQ_SB" for an IFC cable.
    QString Name(const QString& prefix, const QString& name, const QString& ifcName = {}) const;
    void ShelfTypeChange();

    const TPortType FSide;
    QLineEdit* const te_Rack = NewEdit(Name("te", "Rack"), ecUppercase);
    TVyxComboBox* const cb_Termination = new TVyxComboBox(Name("cb", "Termination", "Term"), ToQStringList(cTermType));
    TVyxComboBox* const cb_ShelfType;
    QSpinBox* const se_SB = NewSpin(Name("se", "SB"));
    QSpinBox* const se_CDFVR = NewSpin(Name("se", "CDFVR"));
    QSpinBox* const se_StartPos = NewSpin(Name("se", "StartPos", "PortPos"), 1);
    TVyxComboBox* const cb_Positions =
        new TVyxComboBox(Name("cb", "Positions"), ToQStringList(cOSPPositions), cFreeText);
    TVyxComboBox* const cb_Interval = new TVyxComboBox(Name("cb", "Interval"), {"1", "2"}, cFreeText);
    TVyxComboBox* const cb_UpDown = new TVyxComboBox(Name("cb", "UpDown"), {"UP", "DOWN"});
    QLabel* const lbl_SB = NewLabel(Name("lbl", "SB"));
    QLabel* const lbl_CDFVR = NewLabel(Name("lbl", "CDFVR"));
    QLabel* const lbl_Positions = NewLabel(Name("lbl", "Positions"));
    QLabel* const lbl_UpDown = NewLabel(Name("lbl", "UpDown"));
};

} // namespace quorrel
