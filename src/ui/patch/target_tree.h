// The ports of the site under their nodes, from which the user picks the targets of a patch or of a move.
#pragma once

#include "ui/session.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/record_list.h"

namespace quorrel {

class TTargetTree : public QWidget {
    Q_OBJECT

public:
    TTargetTree(TSession& session, const QString& treeName);

    /// The buttons that narrow the tree to one type of port, for the dialog to place.
    QLayout* NewFilterButtons();
    /// Lists the ports of the site as it is loaded now, with nothing selected.
    void LoadVST();
    /// Lets go of the ports, before the site is loaded again.
    void Clear() { FTree->Clear(); }

    struct TTargets {
        std::size_t SelectedRows = 0; ///< Node rows count too.
        const TOrmPort* First = nullptr;
        const TOrmPort* Second = nullptr;

        /// Only one or two selected rows are a choice; any other number gives no port.
        bool IsChoice() const { return SelectedRows == 1 || SelectedRows == 2; }
    };
    TTargets Targets() const;

signals:
    void TargetsChanged();

protected:
    /// Enter and Down lead from the find box into the tree.
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct TRow {
        const TOrmNode* Node;
        const TOrmPort* Port; ///< Null in a node's own row.
    };
    static TListColumns<TRow> Columns();
    void ShowMatchingNodes();

    TSession& FSession;
    std::optional<TPortType> FPortsAllow; ///< Empty allows all.
    std::vector<TRow> FRows;
    QLineEdit* const edt_FindNode = NewEdit("edt_FindNode");
    TRecordList<TRow>* const FTree;
};

/// For a preview: the port's labels, or nothing without a port. A target that has a patch is marked.
QString SourceText(const TOrmPort* port);
QString TargetText(const TOrmPort* port);

} // namespace quorrel
