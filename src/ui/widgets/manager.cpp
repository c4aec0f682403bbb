/*
 * Lays out a window around a list and routes its commands into two paths. Adding, editing and
 * deleting go through Change, which opens the record dialog and refills the list when the result
 * calls for it; Refresh goes straight to Reload. LoadRows and OpenDialog are pure virtual, so the
 * constructor only wires them up, and TTableManager does the first Reload once its own members are
 * set.
 */
#include "ui/widgets/manager.h"

#include "ui/widgets/actions.h"

#include <QMenuBar>
#include <QToolBar>

namespace quorrel {

TManager::TManager(IPrompts& prompts, const TTexts& texts, TListView* list)
    : TModalWindow(prompts, texts.Caption), FPlural(texts.Plural)
{
    AddMenusAndToolBar(texts);
    Body->addWidget(new TFilterBar(list));
    Body->addWidget(list, 1);
    Body->addWidget(StatusBar1);
    Body->setContentsMargins(6, 0, 6, 0);
    // With no row selected, TTableManager's OpenDialog answers mrAbort without opening anything.
    connect(list, &TListView::RowActivated, this, Prompts.Guarded([this] { Change(dmEdit); }));

    SetSizeInText(150, 36);
    setWindowFlags(Qt::Window); // Window managers do not maximize dialogs.
    setWindowState(Qt::WindowMaximized);
}

void TManager::AddMenusAndToolBar(const TTexts& texts)
{
    auto* menuBar = new QMenuBar;
    AddAction(menuBar->addMenu("&File"), Prompts, {"act_Exit", "E&xit", "exit"}, [this] { reject(); });
    QMenu* menu = menuBar->addMenu('&' + texts.Plural);
    AddAction(menu, Prompts, {"act_Add", "&Add", "add", "Add a new " + texts.Singular}, [this] { Change(dmAdd); });
    AddAction(menu, Prompts, {"act_Edit", "&Edit", "edit", "Edit the selected " + texts.Singular},
              [this] { Change(dmEdit); });
    AddAction(menu, Prompts, {"act_Delete", "&Delete", "delete", "Delete the selected " + texts.Singular},
              [this] { Change(dmDelete); });
    Body->setMenuBar(menuBar);

    auto* toolBar = new QToolBar;
    toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The tool bar shares the menu's action objects, so the menu must be filled before this.
    toolBar->addActions(menu->actions());
    toolBar->addSeparator();
    AddAction(toolBar, Prompts, {"act_Refresh", "Refresh", "refresh", {}, Qt::Key_F5}, [this] { Reload(); });
    Body->addWidget(toolBar);
}

void TManager::Reload()
{
    // Lives to the end of the function, so the cursor also comes back when LoadRows throws.
    const TBusyCursor busy;
    const QString status = FPlural + " = %1";
    StatusBar1->showMessage(status.arg(0)); // Stays when the read fails.
    StatusBar1->showMessage(status.arg(LoadRows()));
}

void TManager::Change(TDialogMode mode)
{
    if (NeedsReload(OpenDialog(mode)))
        Reload();
}

} // namespace quorrel
