#include "ui/patch/target_tree.h"

#include <QButtonGroup>
#include <fmt/format.h>

namespace quorrel {
namespace {

template <std::size_t N>
std::optional<TColor> ColorAt(const TColor (&colors)[N], std::uint8_t member)
{
    return member < N ? std::optional(colors[member]) : std::nullopt;
}

std::string NodeText(const TOrmNode* node, const TOrmPort* port)
{
    if (!port)
        return node ? fmt::format("{} : {} ({})", node->GetNodeStr(), node->NodeName, node->NodeType) : "";
    const char* side = port->PortType == ptIFC_OSP ? "OSP SIDE - " : port->PortType == ptIFC_EQU ? "SYS SIDE - " : "";
    return fmt::format("{}{} ({})", side, node ? node->NodeName : "", node ? node->NodeType : "");
}

void Mark(QWidget* button, bool marked)
{
    QFont font = button->font();
    font.setBold(marked);
    font.setUnderline(marked);
    button->setFont(font);
}

} // namespace

TListColumns<TTargetTree::TRow> TTargetTree::Columns()
{
    using P = TOrmPort;
    const auto ofPort = [](TListColumn<P>::TGetter getter) {
        return [getter = std::move(getter)](const TRow& row) { return row.Port ? getter(*row.Port) : TValue(); };
    };
    return {
        {"Node", 44, [](const TRow& row) { return NodeText(row.Node, row.Port); }},
        {"Port No", 0, ofPort(&P::PortNo)},
        {"Position", 18, ofPort(&P::GetPortLabelStr)},
        {"Traffic", 22, ofPort(&P::GetTrafficStr)},
        {"Patched To Position", 0, ofPort(&P::GetToPortLabelStr)},
        {"Patched To Node", 30, ofPort(&P::GetToPatchLabelStr)},
        {"Notes", 10, ofPort(&P::Notes)},
    };
}

TTargetTree::TTargetTree(TSession& session, const QString& treeName)
    : FSession(session),
      FTree(new TRecordList(
          session.Prompts, {.Name = treeName, .MultiSelect = true, .StretchLast = true, .Layouts = &session.MainConfig},
          Columns()))
{
    FTree->RowColor = [](const TRow& row) -> std::optional<TColor> {
        if (row.Port)
            return ColorAt({Grid_Green, Grid_Blue, Grid_Grey, Grid_Red}, row.Port->PortType);
        return row.Node ? ColorAt({Grid_Green, Grid_Blue, Grid_Red}, row.Node->Node) : std::nullopt;
    };
    edt_FindNode->setPlaceholderText("Find a cable or system");
    edt_FindNode->setClearButtonEnabled(true);
    edt_FindNode->setMaximumWidth(fontMetrics().horizontalAdvance('0') * 40);

    auto* heading = new QHBoxLayout;
    heading->addWidget(NewLabel("lbl_PatchTo", "Patch To"));
    heading->addSpacing(12);
    heading->addWidget(edt_FindNode, 1);
    heading->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addLayout(heading);
    layout->addWidget(FTree, 1);

    connect(FTree, &TListView::SelectionChanged, this, &TTargetTree::TargetsChanged);
    connect(edt_FindNode, &QLineEdit::textChanged, this, &TTargetTree::ShowMatchingNodes);
    LoadVST();
}

QLayout* TTargetTree::NewFilterButtons()
{
    const std::tuple<const char*, const char*, std::optional<TPortType>> filters[] = {
        {"sbtn_All", "All", {}},
        {"sbtn_OSP", "OSP", ptOSP},
        {"sbtn_IFC_OSP", "IFC OSP Side", ptIFC_OSP},
        {"sbtn_IFC_SYS", "IFC SYS Side", ptIFC_EQU},
        {"sbtn_SYS", "SYS", ptSYS},
    };
    auto* group = new QButtonGroup(this);
    auto* layout = new QHBoxLayout;
    layout->addWidget(NewLabel("lbl_Filter", "Filter"));
    for (const auto& [name, caption, allowed] : filters) {
        QPushButton* button = NewButton(name, caption);
        Mark(button, true);
        button->setMinimumWidth(button->sizeHint().width()); // So that marking it moves no other.
        Mark(button, false);
        button->setCheckable(true);
        group->addButton(button);
        layout->addWidget(button);
        connect(button, &QPushButton::toggled, button, [button](bool checked) { Mark(button, checked); });
        connect(button, &QPushButton::clicked, this, [this, allowed = allowed] {
            FPortsAllow = allowed;
            LoadVST();
        });
    }
    layout->addStretch();
    group->buttons().front()->setChecked(true);
    return layout;
}

void TTargetTree::LoadVST()
{
    FRows.clear();
    std::vector<int> parents;
    int nodeRow = TListModel::cNoParent;
    for (const TOrmPort& port : FSession.Site().ListPorts()) {
        if (FPortsAllow && port.PortType != *FPortsAllow)
            continue;
        if (FRows.empty() || FRows.back().Port->NodeID != port.NodeID) {
            nodeRow = static_cast<int>(FRows.size());
            FRows.push_back({port.Node, nullptr});
            parents.push_back(TListModel::cNoParent);
        }
        FRows.push_back({port.Node, &port});
        parents.push_back(nodeRow);
    }
    FTree->SetTree(FRows, parents);
    ShowMatchingNodes();
    emit TargetsChanged();
}

void TTargetTree::ShowMatchingNodes()
{
    const QAbstractItemModel* model = FTree->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const bool matches = model->index(row, 0).data().toString().contains(edt_FindNode->text(), Qt::CaseInsensitive);
        FTree->setRowHidden(row, {}, !matches);
    }
}

void TTargetTree::keyPressEvent(QKeyEvent* event)
{
    if (focusWidget() == edt_FindNode && (IsEnter(*event) || event->key() == Qt::Key_Down))
        FTree->setFocus(Qt::TabFocusReason);
    else
        QWidget::keyPressEvent(event);
}

TTargetTree::TTargets TTargetTree::Targets() const
{
    const auto rows = FTree->SelectedRows();
    TTargets targets{rows.size()};
    if (!targets.IsChoice())
        return targets;
    for (const TRow* row : rows)
        (targets.First ? targets.Second : targets.First) = row->Port;
    return targets;
}

QString SourceText(const TOrmPort* port)
{
    return port ? ToQString(port->GetPortPatchLabelStr()) : QString();
}

QString TargetText(const TOrmPort* port)
{
    return SourceText(port) + (port && port->IsPatched() ? "  (ERROR: Has Patch)" : "");
}

} // namespace quorrel
