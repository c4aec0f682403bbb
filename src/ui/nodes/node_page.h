// A page with the site's nodes of one kind above, and the ports of the current node below.
// The OSP, IFC and SYS pages give it their columns and menus.
#pragma once

#include "labels/tail_labels.h"
#include "ui/record_page.h"
#include "ui/widgets/record_list.h"

#include <fmt/format.h>

namespace quorrel {

class TNodePage : public TRecordPage {
    Q_OBJECT

public:
    void NodeBookmarkSave() override { NodeBookmark = NodeGetSelectedID(); }
    void RefreshData() override;

    /// The first selected node; null, or 0, when there is none.
    const TOrmNode* GetSelectedNode() const { return vstNodes->FirstSelected(); }
    TID NodeGetSelectedID() const { return vstNodes->Bookmark(&TOrm::ID); }
    TOrmNodeArray NodeGetSelectedNodes() const { return vstNodes->SelectedRows(); }
    TPortArray PortGetSelectedPorts() const { return vstPorts->SelectedRows(); }
    TPortArray PortGetSelectedPrintPorts(TPrintPortType type) const { return PrintPorts(PortGetSelectedPorts(), type); }

protected:
    struct TLists {
        TEnumNode Kind;
        TListColumns<TOrmNode> NodeColumns;
        TPortType PortType;
        TListColumns<TOrmPort> PortColumns;
        TSorting PortSorting;
    };
    TNodePage(TSession& session, TLists lists);

    struct TNodeMenu {
        TActionInfo Add;
        TActionInfo Edit;
        TActionInfo Delete;
        TModalResult (*AddDialog)(TSession&);
        TModalResult (*ChangeDialog)(TSession&, TDialogMode, const TOrmNode*);
    };
    /// Fills pum_Cable with the three items that every kind of node has. AddRefreshItem closes it.
    void AddNodeItems(const TNodeMenu& items);
    void AddRefreshItem();
    void AddTailLabelsItem(QMenu* menu, const QString& name, const QString& caption, TPrintPortType printType);

    /// Called when the port list has been given the ports of another node.
    virtual void PortsShown(const TPortArray& ports) = 0;
    virtual void OpenPortMenu(const QPoint& position, int column) = 0;
    /// Names the two columns as the shelf type of the port, if there is one, calls them.
    void UpdateHeaderCaptions(const TOrmPort* port, int sbColumn, int cdfvrColumn);

    TRecordList<TOrmNode>* const vstNodes;
    TRecordList<TOrmPort>* const vstPorts;
    QMenu* const pum_Cable = NewPopupMenu("pum_Cable", this);

private:
    void FilterPorts(TID nodeID);
    /// Asks the server, since the loaded site may be hours old.
    bool HasPatches() const;

    const TEnumNode FKind;
    const TPortType FPortType;
    TID FCurrNodeID = 0;
};

/// The columns of the OSP and IFC cable lists.
TListColumns<TOrmNode> CableColumns();

/// The IDs of a selection, and the same as one text between commas.
template <Record T>
std::vector<TID> SelectedTIDs(const std::vector<const T*>& rows)
{
    std::vector<TID> ids;
    for (const T* row : rows)
        ids.push_back(row->ID);
    return ids;
}

template <Record T>
std::string SelectedIDs(const std::vector<const T*>& rows)
{
    return fmt::to_string(fmt::join(SelectedTIDs(rows), ","));
}

} // namespace quorrel
