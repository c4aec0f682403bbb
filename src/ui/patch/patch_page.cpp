#include "ui/patch/patch_page.h"

#include "ui/labels/select_dialogs.h"

#include <QClipboard>
#include <QGuiApplication>

namespace quorrel {
namespace {

TListColumns<TPatchRec> Columns()
{
    using R = TPatchRec;
    return {
        {"From Position", 19, &R::FromPos, Grid_Blue},
        {"From Node", 26, &R::FromNode, Grid_Blue},
        {"From Shelf Type", 0, &R::FromShelfType, Grid_Blue},
        {"Traffic Name", 24, &R::TraffName, Grid_Green},
        {"Circuit Name", 20, &R::TraffCircuit, Grid_Green},
        {"To Shelf Type", 0, &R::ToShelfType, Grid_Blue},
        {"To Node", 26, &R::ToNode, Grid_Blue},
        {"To Position", 19, &R::ToPos, Grid_Blue},
    };
}

} // namespace

TPatchForm::TPatchForm(TSession& session)
    : TRecordPage(session),
      vstPatch(
          new TRecordList(session.Prompts, ListOptions("vstPatch", "Node Records", soManyColumns, true), Columns()))
{
    Body->addWidget(new TFilterBar(vstPatch));
    Body->addWidget(vstPatch, 1);
    Body->addWidget(StatusBar1);

    AddAction(pum_Patch, Session.Prompts,
              {"act_PrintTailLabels", "Print Tail Labels", "print", "Print labels for the selected patch records"},
              [this] { TLabelsPatchTailsSelect::TailLabels(Session, GetSelectedPorts()); });
    AddAction(pum_Patch, Session.Prompts, {"act_CopyToClipboard", "Copy Selected to Clipboard", "copy"},
              [this] { CopyToClipboard(); });
    connect(vstPatch, &TListView::PopupRequested, this, [this](const QPoint& position) { pum_Patch->popup(position); });
}

void TPatchForm::RefreshData()
{
    vstPatch->Clear();
    FListPatches = std::vector<TPatchRec>(); // Frees the old rows first, so that the new ones can take their place.
    FListPatches = ListPatches(Session.Site());
    vstPatch->SetRows(FListPatches);
    vstPatch->GoToBookmark(&TPatchRec::ToID, NodeBookmark);
    StatusBar1->showMessage(QString("Patch Records = %1").arg(FListPatches.size()));
}

TPortArray TPatchForm::GetSelectedPorts() const
{
    TPortArray ports;
    for (const TPatchRec* patch : vstPatch->SelectedRows()) {
        for (const TID id : {patch->FromID, patch->ToID}) {
            if (const TOrmPort* port = Session.Site().FindPort(id))
                ports.push_back(port);
        }
    }
    return ports;
}

void TPatchForm::CopyToClipboard() const
{
    const TBusyCursor busy;
    if (const QString text = vstPatch->SelectionAsText(); !text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
}

} // namespace quorrel
