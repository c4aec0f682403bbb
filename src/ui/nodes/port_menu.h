// The popup menu of a port list. Each item opens a dialog for the selected ports, and has a rule for when it can.
#pragma once

#include "ui/batch/batch_port_dialog.h"
#include "ui/widgets/actions.h"

namespace quorrel {

class TPortMenu : public QMenu {
    Q_OBJECT

public:
    using TRule = bool (*)(const TPortArray& ports);
    using TOpenDialog = std::function<TModalResult(TSession&, const TPortArray&)>;

    TPortMenu(const QString& name, TSession& session, QWidget* parent);

    /// When the result calls for it, the site is loaded again. Without a rule the item is always enabled.
    QAction* AddItem(const TActionInfo& info, TOpenDialog dialog, TRule enabled = nullptr);
    void AddBatchItems(std::initializer_list<TBatchEdit> edits);
    /// Add, move, swap and delete. With `onlyPatched`, move and swap need a patched port.
    void AddPatchItems(bool onlyPatched);

    void Open(const QPoint& position, TPortArray ports);

private:
    TSession& FSession;
    TPortArray FPorts; ///< As selected when the menu opened.
    std::vector<std::pair<QAction*, TRule>> FRules;
    QAction* FSBItem = nullptr;
    QAction* FCDFVRItem = nullptr;
};

} // namespace quorrel
