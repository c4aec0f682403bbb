#include "ui/patch/patch_add_dialog.h"

#include "editing/patch_pairing.h"
#include "ui/traffic/traffic_dialog.h"

namespace quorrel {

TModalResult TPatch_Add::Execute(TSession& session, const TPortArray& ports)
{
    return ports.empty() ? mrAbort : TPatch_Add(session, ports).ShowModal();
}

TPatch_Add::TPatch_Add(TSession& session, const TPortArray& ports)
    : TDialog(session.Prompts, "Add Patches"), FSession(session), FFromAID(ports[0]->ID),
      FFromBID(ports.size() > 1 ? ports[1]->ID : 0)
{
    QPushButton* btn_Add_Traffic = NewButton("btn_Add_Traffic", "Add Traffic");
    btn_Add_Traffic->setIcon(Icon("add"));
    auto* trafficBar = new QHBoxLayout;
    trafficBar->addWidget(NewLabel("lbl_Traffic", "Traffic"));
    trafficBar->addWidget(vyxcb_Traffic, 1);
    trafficBar->addWidget(btn_Add_Traffic);
    trafficBar->addStretch(1);

    Content->addLayout(FTargets->NewFilterButtons());
    Content->addWidget(FTargets, 1);
    Content->addLayout(trafficBar);
    Content->addWidget(NewPreview());
    SetSizeInText(165, 62);

    vyxcb_Traffic->LoadTraffic(session.Site(), true);
    UpdatePatchLabels();

    connect(FTargets, &TTargetTree::TargetsChanged, this, [this] {
        if (FTargets->Targets().IsChoice())
            UpdatePatchLabels();
    });
    const auto chooseTraffic = [this] {
        if (const TID chosen = vyxcb_Traffic->ChosenID()) {
            FTrafficID = chosen;
            UpdatePatchLabels();
        }
    };
    connect(vyxcb_Traffic, &QComboBox::currentIndexChanged, this, chooseTraffic);
    connect(vyxcb_Traffic, &QComboBox::editTextChanged, this, chooseTraffic);
    connect(cb_SwapPair, &QCheckBox::toggled, this, &TPatch_Add::UpdatePatchLabels);
    connect(btn_Add_Traffic, &QPushButton::clicked, this, Prompts.Guarded([this] { AddTraffic(); }));
}

QWidget* TPatch_Add::NewPreview()
{
    SetBold(lbl_SelectTraffic);
    auto* grid = new QGridLayout;
    grid->addWidget(lbl_SelectTraffic, 0, 0, 1, 2);
    grid->addWidget(lbl_FromPortA, 1, 0);
    grid->addWidget(lbl_ToPortA, 1, 1);
    grid->addWidget(lbl_FromPortB, 2, 0);
    grid->addWidget(lbl_ToPortB, 2, 1);
    grid->addWidget(cb_SwapPair, 3, 0);
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(1, 3);
    return NewGroup("Preview", grid);
}

TPatchChoice TPatch_Add::FindPatchRecPorts() const
{
    const TTargetTree::TTargets targets = FTargets->Targets();
    return {FSession.Site().FindPort(FFromAID), FSession.Site().FindPort(FFromBID), targets.First, targets.Second};
}

void TPatch_Add::UpdatePatchLabels()
{
    const TPatchChoice shown = PreviewForAdd(FindPatchRecPorts(), cb_SwapPair->isChecked());
    lbl_FromPortA->setText(SourceText(shown.FromA));
    lbl_FromPortB->setText(SourceText(shown.FromB));
    lbl_ToPortA->setText(TargetText(shown.ToA));
    lbl_ToPortB->setText(TargetText(shown.ToB));
    const TOrmTraffic* traffic = FSession.Site().FindTraffic(FTrafficID);
    lbl_SelectTraffic->setText(traffic ? ToQString(traffic->TrafficName) : "Select Traffic");
}

void TPatch_Add::AddTraffic()
{
    if (!NeedsReload(Tfrm_Traffic_AddEditDelete::Add(FSession)))
        return;
    FTargets->Clear();
    Prompts.Guard(FSession.RefreshAll);
    FTargets->LoadVST();
    vyxcb_Traffic->LoadTraffic(FSession.Site(), true);
    UpdatePatchLabels();
}

bool TPatch_Add::DoUpdate()
{
    const TPatchChoice choice = PairedForAdd(FindPatchRecPorts(), cb_SwapPair->isChecked());
    const TID trafficID = FSession.Site().FindTraffic(FTrafficID) ? FTrafficID : 0;
    const TBatch batch = PlanPatchAdd(choice, trafficID, FSession.UserName());
    return Check(FFromBID == 0 || choice.FromB, cPatchBError) && // A reload may have lost the second port.
           Written(FSession.Send(batch), "Error updating patches");
}

} // namespace quorrel
