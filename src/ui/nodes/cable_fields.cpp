#include "ui/nodes/cable_fields.h"

#include "editing/edit_refused.h"

namespace quorrel {

std::vector<TFormRow> TCableFields::Rows(const QString& typeLabel) const
{
    return {{"STAC A", StacA},    {"STAC B", StacB}, {"Cable No", NodeNo},
            {"Fibres", NumPorts}, {"Route", Route},  {typeLabel, NodeType}};
}

void TCableFields::LoadRecord(const TOrmNode& cable) const
{
    StacA->SetText(cable.StacA);
    StacB->SetText(cable.StacB);
    SetValue(NodeNo, cable.NodeNo);
    NumPorts->SetText(std::to_string(cable.NumPorts));
    Route->SetText(cable.GetRouteStr());
    NodeType->SetText(cable.NodeType);
    Notes->setPlainText(ToQString(cable.Notes));
}

void TCableFields::SaveRecord(TOrmNode& cable) const
{
    const int fibres = NumPorts->Integer("Fibres");
    CheckPortCount(fibres, "fibres");
    cable.SetNodeType(NodeType->Text());
    cable.SetNodeNo(NodeNo->value());
    cable.SetNumPorts(fibres);
    cable.SetRouteStr(Route->Text());
    cable.SetStacA(StacA->Text());
    cable.SetStacB(StacB->Text());
    cable.Notes = TextOf(Notes);
}

TSideFields::TSideFields(TPortType side, QFormLayout* location, QFormLayout* counting, QObject* parent)
    : QObject(parent), FSide(side),
      cb_ShelfType(new TVyxComboBox(Name("cb", "ShelfType"),
                                    side == ptOSP ? ToQStringList(cOSPShelfType) : ToQStringList(cIFCShelfType)))
{
    location->addRow("Rack", te_Rack);
    location->addRow("Term", cb_Termination);
    location->addRow("Shelf Type", cb_ShelfType);
    location->addRow(lbl_SB, se_SB);
    location->addRow(lbl_CDFVR, se_CDFVR);
    location->addRow("Start Pos", se_StartPos);
    counting->addRow(lbl_Positions, cb_Positions);
    counting->addRow("Interval", cb_Interval);
    counting->addRow(lbl_UpDown, cb_UpDown);
    lbl_UpDown->setMinimumWidth(lbl_UpDown->fontMetrics().horizontalAdvance(FindShelfPreset(stOFTP_3F)->CountLabel));

    cb_Termination->SetText(cTermType[omLCPC]);
    cb_UpDown->SetText("UP");
    connect(cb_ShelfType, &QComboBox::currentIndexChanged, this, &TSideFields::ShelfTypeChange);
}

QString TSideFields::Name(const QString& prefix, const QString& name, const QString& ifcName) const
{
    if (FSide == ptOSP)
        return prefix + '_' + name;
    return prefix + (FSide == ptIFC_OSP ? "_OS_" : "_EQ_") + (ifcName.isEmpty() ? name : ifcName);
}

void TSideFields::ShelfTypeChange()
{
    const TShelfPreset* preset = FindShelfPreset(StrToShelfType(cb_ShelfType->Text()));
    if (!preset)
        return;
    lbl_SB->setText(preset->SBLabel);
    lbl_CDFVR->setText(preset->CDFVRLabel);
    lbl_CDFVR->setHidden(!preset->CDFVRLabel);
    se_CDFVR->setHidden(!preset->CDFVRLabel);
    lbl_Positions->setText(preset->PositionsLabel);
    lbl_UpDown->setText(preset->CountLabel);

    se_SB->setValue(1);
    se_CDFVR->setValue(FSide == ptOSP ? preset->OspCDFVR : 1);
    cb_Positions->SetText(std::to_string(preset->Positions));
    cb_Interval->SetText(std::to_string(preset->Interval));
    emit PresetApplied(*preset);
}

TCreateRec TSideFields::CreateRec() const
{
    return {.ShelfType = StrToShelfType(cb_ShelfType->Text()),
            .TermType = StrToTermType(cb_Termination->Text()),
            .Rack = TextOf(te_Rack),
            .SB = se_SB->value(),
            .CDFVR = se_CDFVR->value(),
            .PortsPerCDFVR = cb_Positions->Integer(lbl_Positions->text().toStdString()),
            .Interval = cb_Interval->Integer("Interval"),
            .Direction = cb_UpDown->Text() == "UP" ? 1 : -1,
            .PortPos = se_StartPos->value()};
}

} // namespace quorrel
