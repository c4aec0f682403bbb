/*
 * Ties a tab bar to a grid, so that a tab change shows that sheet and records it as the workbook's
 * active one. FWorkbook doubles as a switch: while it is null, ShowSheet ignores the signals that
 * the tab bar sends during a reload.
 */
#include "ui/workbook/workbook_view.h"

namespace quorrel {

TWorkbookView::TWorkbookView()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(sWorksheetGrid1, 1);
    layout->addWidget(tab_Sheets);
    setFocusProxy(sWorksheetGrid1);

    tab_Sheets->setShape(QTabBar::RoundedSouth);
    tab_Sheets->setExpanding(false);
    tab_Sheets->setUsesScrollButtons(true);
    tab_Sheets->setElideMode(Qt::ElideNone);
    connect(tab_Sheets, &QTabBar::currentChanged, this, &TWorkbookView::ShowSheet);
}

void TWorkbookView::LoadFromWorkbook(TWorkbook* workbook)
{
    FWorkbook = nullptr;
    sWorksheetGrid1->SetSheet(nullptr);

    // A bar that is showing measures all its tabs anew for each one that comes or goes.
    tab_Sheets->hide();
    // With the first tab current, removing from the end does not pick a new current tab at each
    // step.
    tab_Sheets->setCurrentIndex(0);
    while (tab_Sheets->count() > 0)
        tab_Sheets->removeTab(tab_Sheets->count() - 1);
    if (!workbook || workbook->Sheets().empty())
        return;
    // A single & would mark a shortcut letter in the tab, so it is doubled.
    for (const TWorksheet& sheet : workbook->Sheets())
        tab_Sheets->addTab(ToQString(sheet.Name()).replace('&', "&&").replace('\n', ' '));
    tab_Sheets->setCurrentIndex(workbook->ActiveSheet);
    tab_Sheets->show();

    FWorkbook = workbook;
    // Called directly, since the signal from setCurrentIndex was ignored above or, for an
    // unchanged index, never sent.
    ShowSheet(workbook->ActiveSheet);
}

void TWorkbookView::ShowSheet(int index)
{
    if (!FWorkbook)
        return;
    FWorkbook->ActiveSheet = index;
    sWorksheetGrid1->SetSheet(&FWorkbook->Sheet(index));
}

} // namespace quorrel
