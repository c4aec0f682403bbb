/*
 * Sets up the dialog of TCableAdd for IFC cables: it supplies the controls, arranges them in three
 * groups above the notes and fills in starting values. Execute fetches the lists of choices first,
 * because the constructor needs them to create the controls for its base class.
 */
#include "ui/ifc/ifc_cable_add_dialog.h"

namespace quorrel {
namespace {

constexpr TVyxComboBox::TTyping cStacTyping{
    .FixedList = true, .FixedSense = csCaseInSensitive, .FixedCase = ecUppercase, .AutoComplete = true};

} // namespace

TModalResult TIFCCableAdd::Execute(TSession& session)
{
    const QStringList stacs = ToQStringList(session.SiteData.GetStacs());
    return TIFCCableAdd(session, stacs, ToQStringList(session.SiteData.GetSyss())).ShowModal();
}

// The controls reach the base class by position, so their order matters. Both STAC boxes offer the
// same list.
TIFCCableAdd::TIFCCableAdd(TSession& session, const QStringList& stacs, const QStringList& systemTypes)
    : TCableAdd(session, "New IFC Cable", enIFC,
                {new TVyxComboBox("cb_StacA", stacs, cStacTyping), new TVyxComboBox("cb_StacB", stacs, cStacTyping),
                 NewSpin("se_NodeNo"), new TVyxComboBox("cb_NumPorts", ToQStringList(cNodeFibres), cFreeText),
                 new TVyxComboBox("cb_Route", ToQStringList(cNodeRoute)),
                 new TVyxComboBox("cb_Equipment", systemTypes, cFreeText)})
{
    auto* groups = new QHBoxLayout;
    groups->addWidget(NewGroup("  Cable Info  ", NewForm({{"TF Number", Fields.NodeNo},
                                                          {"Route", Fields.Route},
                                                          {"Fibres", Fields.NumPorts},
                                                          {"STAC A", Fields.StacA},
                                                          {"STAC B", Fields.StacB},
                                                          {"Equipment", Fields.NodeType}})),
                      1);
    // One group for each side of the cable, with the side's port type deciding what AddSide
    // creates.
    for (const auto& [side, caption] :
         {std::pair(ptIFC_OSP, "  3M Side  "), std::pair(ptIFC_EQU, "  Equipment Side  ")}) {
        QFormLayout* form = NewForm({});
        groups->addWidget(NewGroup(caption, form), 1);
        // AddSide takes two forms; passing the same one twice keeps all of a side's rows in one
        // group.
        AddSide(side, form, form)->SetShelfType(stFOMS);
    }
    Content->addLayout(groups);
    Content->addWidget(NewGroup("  Notes  ", Fields.Notes), 1);

    SetValue(Fields.NodeNo, session.Site().GetNextIFCNo());
    Fields.NumPorts->SetText("48");
    // Both ends start at the site's own STAC. If the list lacks it, findText gives -1, which
    // leaves the box without a selection.
    for (TVyxComboBox* stac : {Fields.StacA, Fields.StacB})
        stac->setCurrentIndex(stac->findText(ToQString(session.Site().SiteRec().SiteSTAC)));
}

} // namespace quorrel
