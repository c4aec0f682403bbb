// The main window: the selected site, a tab for each kind of record, and the refresh that follows every change.
#pragma once

#include "ui/record_page.h"

#include <QMainWindow>
#include <QTabWidget>

namespace quorrel {

class TWBForm;

class TVestrum : public QMainWindow {
    Q_OBJECT

public:
    explicit TVestrum(TSession& session);
    ~TVestrum() override;

    /// Shows the window, maximized, until it is closed.
    void Run();
    /// Runs a second main window, with a site of its own, in front of all others.
    static TModalResult Execute(const TSession& loggedIn);

    /// Loads the site and shows it on every page. When the load fails, it throws and the window stays as it was.
    /// When the site that it shows has been deleted, it says so and shows none.
    void ShowSite(TID siteID);
    void RefreshAll() { ShowSite(FSession.SiteData.SiteID()); }

signals:
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    static constexpr const char* cNoSite = "SELECT SITE";

    void CreateMenus();
    QWidget* CreateToolBar();
    void CreatePages();
    void AddPage(const QString& name, const QString& caption, TRecordPage* page);

    void SelectSite();
    void GenerateRecords();
    void SetButtonStates();
    void ApplyUserRole();

    TSession& FSession;
    std::vector<TRecordPage*> FPages;
    TWBForm* ts_Workbook = nullptr;

    QLabel* const lbl_Site = NewLabel("lbl_Site", cNoSite);
    QTabWidget* const PageControl1 = NewControl<QTabWidget>("PageControl1");
    QMenu* mnu_Admin = nullptr;
    QAction* act_SiteRefresh = nullptr;
    QAction* act_SiteErrorCheck = nullptr;
    QAction* act_ExportRecords = nullptr;
    QAction* act_GenerateRecords = nullptr;
};

} // namespace quorrel
