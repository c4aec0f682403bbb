// Declares the actions of menus and toolbars.
#pragma once

#include "ui/widgets/prompts.h"

#include <QAction>
#include <QMenu>

namespace quorrel {

struct TActionInfo {
    QString Name;
    QString Caption;
    QString Icon;
    QString Hint;
    QKeySequence Shortcut;
};

/// Appends an action to a menu or a toolbar, which owns it. What the handler throws is shown to the user.
QAction* AddAction(QWidget* owner, IPrompts& prompts, const TActionInfo& info, std::function<void()> handler);

/// A popup menu that shows the hints of its items.
QMenu* NewPopupMenu(const QString& name, QWidget* parent);

} // namespace quorrel
