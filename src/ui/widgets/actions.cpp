/*
 * Builds actions and popup menus with their names, icons and hints set in one place.
 */
#include "ui/widgets/actions.h"

#include "ui/widgets/controls.h"

namespace quorrel {

QAction* AddAction(QWidget* owner, IPrompts& prompts, const TActionInfo& info, std::function<void()> handler)
{
    auto* action = NewControl<QAction>(info.Name, Icon(info.Icon), info.Caption, owner);
    if (!info.Hint.isEmpty())
        action->setToolTip(info.Hint);
    action->setShortcut(info.Shortcut);
    // With the owner as context, the connection ends when the owner is destroyed.
    QObject::connect(action, &QAction::triggered, owner, prompts.Guarded(std::move(handler)));
    owner->addAction(action);
    return action;
}

QMenu* NewPopupMenu(const QString& name, QWidget* parent)
{
    auto* menu = NewControl<QMenu>(name, parent);
    // Qt menus show no tooltips unless told to.
    menu->setToolTipsVisible(true);
    return menu;
}

} // namespace quorrel
