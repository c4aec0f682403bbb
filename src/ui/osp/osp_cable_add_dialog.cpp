#include "ui/osp/osp_cable_add_dialog.h"

#include "ui/sites/site_dialog.h"

namespace quorrel {

TModalResult TOSPCableAdd::Execute(TSession& session)
{
    return TOSPCableAdd(session, ToQStringList(session.SiteData.GetStacs())).ShowModal();
}

TOSPCableAdd::TOSPCableAdd(TSession& session, const QStringList& stacs)
    : TCableAdd(session, "New Optic Cable", enOSP,
                {new TVyxComboBox("cb_STACA", stacs, cItemsOnly), new TVyxComboBox("cb_STACB", stacs, cItemsOnly),
                 NewSpin("se_CableNo"), new TVyxComboBox("cb_NumFibres", ToQStringList(cOSPFibres), cFreeText),
                 new TVyxComboBox("cb_Route", ToQStringList(cNodeRoute)),
                 new TVyxComboBox("cb_CableType", ToQStringList(cOSPTypes))})
{
    QPushButton* btn_AddSite = NewButton("btn_AddSite", "Add Site");
    btn_AddSite->setIcon(Icon("add"));
    connect(btn_AddSite, &QPushButton::clicked, this, Prompts.Guarded([this] { AddSite(); }));
    std::vector<TFormRow> cable = Fields.Rows("Cable Type");
    cable.push_back({{}, btn_AddSite});

    QFormLayout* location = NewForm({});
    QFormLayout* counting = NewForm({});
    QGroupBox* grp_Drawers = NewGroup({}, counting);
    auto* groups = new QHBoxLayout;
    groups->addWidget(NewGroup("  Cable Info  ", NewForm(cable)), 1);
    groups->addWidget(NewGroup("  Fibres Info  ", location), 1);
    groups->addWidget(grp_Drawers, 1);
    Content->addLayout(groups);
    Content->addWidget(NewGroup("  Notes  ", Fields.Notes), 1);

    TSideFields* side = AddSide(ptOSP, location, counting);
    connect(side, &TSideFields::PresetApplied, this,
            [grp_Drawers](const TShelfPreset& preset) { grp_Drawers->setTitle(preset.GroupCaption); });
    side->SetShelfType(st3M);
}

void TOSPCableAdd::AddSite()
{
    if (!NeedsReload(Tfrm_Site_AddEditDelete::Add(Session)))
        return;
    const QStringList stacs = ToQStringList(Session.SiteData.GetStacs());
    Fields.StacA->SetItems(stacs);
    Fields.StacB->SetItems(stacs);
}

} // namespace quorrel
