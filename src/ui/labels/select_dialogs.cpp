/*
 * Asks with check boxes which kinds of label to make, then builds them and opens the preview. Each
 * derived dialog owns a choice structure, and its constructor ties the boxes to the flags in it
 * through AddBoxes. The shared DoUpdate calls the derived AddLabels, which passes those flags on
 * to the code that makes the labels. The preview runs inside DoUpdate, so the report can be a
 * local there.
 */
#include "ui/labels/select_dialogs.h"

#include "ui/labels/preview_window.h"

#include <QCheckBox>

namespace quorrel {

TLabelsSelect::TLabelsSelect(IPrompts& prompts, const QString& caption, const QString& buttonPrefix)
    : TDialog(prompts, caption)
{
    btn_Ok->setObjectName(buttonPrefix + "OK");
    btn_Cancel->setObjectName(buttonPrefix + "Cancel");
    Content->addStrut(fontMetrics().horizontalAdvance('0') * 42); // Room for the caption in the title bar.
    // Holds the dialog to the size its layout asks for, which still grows with the boxes that
    // derived constructors add later.
    Body->setSizeConstraint(QLayout::SetFixedSize);
}

// Must be called from the derived constructor's body, when the choice structure that the flags
// belong to already exists. An empty heading puts the boxes in without a group around them.
void TLabelsSelect::AddBoxes(const QString& heading, std::initializer_list<TBox> boxes)
{
    auto* column = new QVBoxLayout;
    for (const TBox& info : boxes) {
        auto* box = NewControl<QCheckBox>(info.Name, info.Caption);
        box->setChecked(info.Chosen);
        box->setToolTip(info.Hint);
        // The capture binds to the flag itself, not to `info`, which is gone once the list of
        // boxes is. The flag must therefore live as long as its box can be toggled.
        connect(box, &QCheckBox::toggled, this, [&chosen = info.Chosen](bool checked) { chosen = checked; });
        column->addWidget(box);
    }
    if (heading.isEmpty())
        Content->addLayout(column);
    else
        Content->addWidget(NewGroup(heading, column));
}

bool TLabelsSelect::DoUpdate()
{
    // The report measures with the same class that later paints, so the widths it plans with are
    // those that appear.
    const TLabelPainter measure;
    TLabelReport report(measure);
    {
        // The inner block ends the busy cursor before the preview opens and waits for the user.
        const TBusyCursor busy;
        AddLabels(report);
    }
    // Stored in the dialog because the report ends with this method, while TailLabels reads the
    // length after the dialog has closed. It counts what was previewed, whether or not it was then
    // printed.
    TotalLabelLength = report.TotalLabelLength();
    TLabelPreview::Execute(Prompts, report);
    return true;
}

TModalResult Tfrm_PrintOSPLabelsSelect::Execute(TSession& session, const TOrmNodeArray& nodes)
{
    return Tfrm_PrintOSPLabelsSelect(session, nodes).ShowModal();
}

Tfrm_PrintOSPLabelsSelect::Tfrm_PrintOSPLabelsSelect(TSession& session, const TOrmNodeArray& nodes)
    : TLabelsSelect(session.Prompts, "Select OSP Cable Labels", "cxbtn_"), FStore(session.Orm()), FNodes(nodes)
{
    // The boxes start as the choice structure's own defaults have them, so a different first state
    // is set there and not here.
    AddBoxes("Door Labels", {{"cxcb_PrintShelfNos", "Shelf Numbers", FChoice.ShelfNos},
                             {"cxcb_PrintDoorLabels", "Cable Labels", FChoice.DoorLabels}});
    AddBoxes("Drawer Labels", {{"cxcb_PrintDrawerNos", "Drawer Numbers", FChoice.DrawerNos},
                               {"cxcb_PrintDrawerLabels", "Cable Labels", FChoice.DrawerLabels},
                               {"cxcb_PrintEndSTACLabels", "End STAC Labels", FChoice.EndSTACLabels}});
}

TModalResult TIFCLabelsSelect::Execute(TSession& session, const TOrmNodeArray& nodes)
{
    return TIFCLabelsSelect(session, nodes).ShowModal();
}

TIFCLabelsSelect::TIFCLabelsSelect(TSession& session, const TOrmNodeArray& nodes)
    : TLabelsSelect(session.Prompts, "Select IFC Cable Labels", "cxbtn_"), FStore(session.Orm()), FNodes(nodes)
{
    AddBoxes({}, {{"cb_IFC_Labels", "IFC Labels", FChoice.IFCLabels},
                  {"cb_Shelf_Numbers", "Shelf Numbers", FChoice.ShelfNos},
                  {"cb_Route_Labels", "Route Labels", FChoice.RouteLabels},
                  {"cb_FacePlate_Numbers", "Faceplate Numbers", FChoice.FacePlateNos}});
}

TModalResult TLabelsPatchTailsSelect::TailLabels(TSession& session, const TPortArray& ports)
{
    // A named dialog rather than a temporary, since its total is read after ShowModal. If no
    // labels were built, the total is still 0 and the message says 0mm.
    TLabelsPatchTailsSelect dialog(session, ports);
    const TModalResult result = dialog.ShowModal();
    session.Prompts.ShowInfo(QString("Total label length used = %1mm").arg(dialog.TotalLabelLength));
    return result;
}

TLabelsPatchTailsSelect::TLabelsPatchTailsSelect(TSession& session, const TPortArray& ports)
    : TLabelsSelect(session.Prompts, "Print Tails Labels Select", "btn_"), FSite(session.Site()), FPorts(ports)
{
    AddBoxes({}, {{"chbx_Tails", "Tails", FChoice.Tails, "The main reason this program was written ;-)"},
                  {"chbx_Legends", "Legends", FChoice.Legends,
                   "Prints traffic names for legends of 3M drawers, FOMS, FACT etc."},
                  {"chbx_LegendsSystem", "Legends - System Position", FChoice.LegendsSystem,
                   "Prints the system position and type for 3M drawer legends."},
                  {"chbx_PositionsBothSides", "Positions on both sides", FChoice.PositionsBothSides,
                   "If the traffic name is 'PRE-PATCH', \n"
                   "it will print positions on both sides \n"
                   "otherwise one side will be left blank."},
                  {"chbx_CircuitLabels", "Print Circuit Names", FChoice.CircuitLabels,
                   "Prints Traffic name on Line 1 and Circuit Name on Line 2.\n"
                   "Normal 2 line traffic labels will be printed if Circuit Name is blank."}});
}

} // namespace quorrel
