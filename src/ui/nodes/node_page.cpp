#include "ui/nodes/node_page.h"

#include "ui/labels/select_dialogs.h"

#include <QSplitter>

namespace quorrel {
namespace {

QString ListName(TEnumNode kind, const char* rows)
{
    return "vst" + ToQString(cEnumNode[kind]) + rows;
}

std::optional<TColor> RouteColor(const TOrmNode& cable)
{
    constexpr std::array byRoute{Grid_Green, Grid_Blue, Grid_Red};
    return cable.Route < byRoute.size() ? std::optional(byRoute[cable.Route]) : std::nullopt;
}

} // namespace

TListColumns<TOrmNode> CableColumns()
{
    using N = TOrmNode;
    return {
        {"Type", 8, &N::NodeType},        {"No", 5, &N::NodeNo},
        {"Ports", 5, &N::NumPorts},       {"Route", 0, &N::GetRouteStr},
        {"Stac A", 8, &N::StacA},         {"Stac B", 8, &N::StacB},
        {"Cable Name", 28, &N::NodeName}, {"Notes", 16, &N::Notes},
        {"Created On", 15, CreatedOnStr}, {"Created By", 0, &N::CreatedBy},
        {"Edited On", 15, EditedOnStr},   {"Edited By", 0, &N::EditedBy},
        {"Site ID", 0, &N::SiteID},       {"ID", 6, &N::ID},
        {"Node", 0, &N::GetNodeStr},
    };
}

TNodePage::TNodePage(TSession& session, TLists lists)
    : TRecordPage(session),
      vstNodes(new TRecordList(session.Prompts,
                               ListOptions(ListName(lists.Kind, "Nodes"), "Node Records", soManyColumns, true),
                               std::move(lists.NodeColumns))),
      vstPorts(new TRecordList(session.Prompts,
                               ListOptions(ListName(lists.Kind, "Ports"), "No Records", lists.PortSorting, true),
                               std::move(lists.PortColumns))),
      FKind(lists.Kind), FPortType(lists.PortType)
{
    if (FKind != enSYS)
        vstNodes->RowColor = RouteColor;

    auto* splitter = new QSplitter(Qt::Vertical);
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(vstNodes);
    splitter->addWidget(vstPorts);
    splitter->setSizes({3000, 7000});
    Body->addWidget(splitter, 1);

    connect(vstNodes, &TListView::SelectionChanged, this, [this] {
        const TOrmNode* current = vstNodes->Current();
        if (const TID id = current ? current->ID : 0; id != FCurrNodeID)
            FilterPorts(id);
    });
    connect(vstNodes, &TListView::PopupRequested, this, [this](const QPoint& position) { pum_Cable->popup(position); });
    connect(vstPorts, &TListView::PopupRequested, this, &TNodePage::OpenPortMenu);
}

void TNodePage::AddNodeItems(const TNodeMenu& items)
{
    const auto change = items.ChangeDialog;
    AddNewRecordAction(pum_Cable, items.Add, items.AddDialog);
    QAction* edit =
        AddDialogAction(pum_Cable, items.Edit, [this, change] { return change(Session, dmEdit, GetSelectedNode()); });
    QAction* remove = AddDialogAction(pum_Cable, items.Delete, [this, change] {
        if (FKind == enSYS || !HasPatches())
            return change(Session, dmDelete, GetSelectedNode());
        Session.Prompts.ShowMessage("Some ports have patches - Please delete the patches first");
        const bool shown = std::ranges::any_of(Session.Site().PortsOf(NodeGetSelectedID()), &TOrmPort::IsPatched);
        return shown ? mrAbort : mrOutdated;
    });
    connect(pum_Cable, &QMenu::aboutToShow, this, [this, edit, remove] {
        const bool one = NodeGetSelectedNodes().size() == 1;
        edit->setEnabled(one);
        remove->setEnabled(one);
    });
    pum_Cable->addSeparator();
}

void TNodePage::AddRefreshItem()
{
    AddAction(pum_Cable, Session.Prompts, {"act_Refresh", "Refresh Data", "refresh", "Refresh the entire site data"},
              [this] { Session.RefreshAll(); });
}

void TNodePage::AddTailLabelsItem(QMenu* menu, const QString& name, const QString& caption, TPrintPortType printType)
{
    AddAction(menu, Session.Prompts, {name, caption, "print"}, [this, printType] {
        TLabelsPatchTailsSelect::TailLabels(Session, PortGetSelectedPrintPorts(printType));
    });
}

void TNodePage::RefreshData()
{
    FilterPorts(0);
    vstNodes->SetRows(Session.Site().NodesOfKind(FKind));
    vstNodes->GoToBookmark(&TOrm::ID, NodeBookmark);
}

void TNodePage::FilterPorts(TID nodeID)
{
    FCurrNodeID = nodeID;
    TPortArray ports;
    for (const TOrmPort& port : Session.Site().PortsOf(nodeID)) {
        if (port.Node && port.PortType == FPortType)
            ports.push_back(&port);
    }
    vstPorts->SetRows(ports);
    PortsShown(ports);
}

void TNodePage::UpdateHeaderCaptions(const TOrmPort* port, int sbColumn, int cdfvrColumn)
{
    if (!port)
        return;
    vstPorts->SetHeaderText(sbColumn, ToQString(port->CaptionSB()));
    vstPorts->SetHeaderText(cdfvrColumn, ToQString(port->CaptionCDFVR()));
}

bool TNodePage::HasPatches() const
{
    const TOrmNode* cable = GetSelectedNode();
    return !cable || std::ranges::any_of(Session.ReadPortsOf(cable->ID), &TOrmPort::IsPatched);
}

} // namespace quorrel
