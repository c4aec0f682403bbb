#include "ui/main_window.h"

#include "ui/check/site_check_dialog.h"
#include "ui/ifc/ifc_page.h"
#include "ui/osp/osp_page.h"
#include "ui/patch/patch_page.h"
#include "ui/sites/site_manager.h"
#include "ui/sites/site_select_dialog.h"
#include "ui/sys/sys_page.h"
#include "ui/traffic/traffic_page.h"
#include "ui/users/user_manager.h"
#include "ui/workbook/workbook_page.h"

#include <QEventLoop>
#include <QMenuBar>
#include <QToolButton>

namespace quorrel {

TVestrum::TVestrum(TSession& session) : FSession(session)
{
    FSession.RefreshAll = [this] { RefreshAll(); };
    setWindowTitle("Vestrum");
    resize(1280, 720);

    CreateMenus();
    setCentralWidget(new QWidget);
    auto* layout = new QVBoxLayout(centralWidget());
    layout->setContentsMargins(4, 2, 4, 0);
    layout->setSpacing(2);
    layout->addWidget(CreateToolBar());
    layout->addWidget(PageControl1, 1);
    setStatusBar(NewStatusBar());
    CreatePages();

    SetButtonStates();
    ApplyUserRole();
}

TVestrum::~TVestrum()
{
    FSession.RefreshAll = nullptr;
}

void TVestrum::Run()
{
    QEventLoop loop;
    connect(this, &TVestrum::Closed, &loop, &QEventLoop::quit);
    showMaximized();
    loop.exec();
}

TModalResult TVestrum::Execute(const TSession& loggedIn)
{
    TSession session(loggedIn.Prompts, loggedIn.MainConfig, loggedIn.Client);
    TVestrum window(session);
    window.setWindowTitle(QString("Site Fibre Records (Logged in as %1)").arg(ToQString(session.UserName())));
    window.setWindowModality(Qt::ApplicationModal);
    window.Run();
    return mrCancel;
}

void TVestrum::closeEvent(QCloseEvent*)
{
    emit Closed();
}

void TVestrum::CreateMenus()
{
    IPrompts& prompts = FSession.Prompts;
    AddAction(menuBar()->addMenu("&File"), prompts, {"act_Exit", "E&xit", "exit", {}, Qt::CTRL | Qt::Key_Q},
              [this] { close(); });
    AddAction(menuBar()->addMenu("&Sites"), prompts, {"act_SiteManager", "Open Site Manager", "site"},
              [this] { TSiteManager::Execute(FSession); });
    mnu_Admin = menuBar()->addMenu("Admin");
    mnu_Admin->setObjectName("mnu_Admin");
    AddAction(mnu_Admin, prompts, {"act_UserManager", "Open User Manager", "users"},
              [this] { TUserManager::Execute(FSession); });
}

QWidget* TVestrum::CreateToolBar()
{
    auto* bar = NewControl<QWidget>("pnl_ToolBar");
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins({});
    const auto addButton = [&](const QString& name, const TActionInfo& info, std::function<void()> handler) {
        auto* button = NewControl<QToolButton>(name);
        button->setDefaultAction(AddAction(this, FSession.Prompts, info, std::move(handler)));
        button->setAccessibleName(info.Hint);
        button->setIconSize({64, 64});
        button->setAutoRaise(true);
        layout->addWidget(button);
        return button->defaultAction();
    };

    QFont font = lbl_Site->font();
    font.setPointSizeF(font.pointSizeF() * 2);
    font.setBold(true);
    lbl_Site->setFont(font);
    lbl_Site->setIndent(8);
    lbl_Site->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred); // A long name must not widen the window.

    addButton("sbtn_SiteSelect", {"act_SiteSelect", "Select Site", "site", "Select Site", Qt::CTRL | Qt::Key_O},
              [this] { SelectSite(); });
    layout->addWidget(lbl_Site, 1);
    act_SiteRefresh =
        addButton("sbtn_Refresh", {"act_SiteRefresh", "act_SiteRefresh", "refresh", "Refresh Site", Qt::Key_F5},
                  [this] { RefreshAll(); });
    act_SiteErrorCheck =
        addButton("sbtn_ErrorCheck", {"act_SiteErrorCheck", "act_SiteErrorCheck", "check", "Check Site for Errors"},
                  [this] { Tfrm_Site_CheckErrors::Execute(FSession); });
    act_ExportRecords =
        addButton("sbtn_ExportExcel5", {"act_ExportRecords", "act_ExportRecords", "export", "Export Records"},
                  [this] { ts_Workbook->ExportWorkbook(); });
    act_GenerateRecords =
        addButton("sbtn_Vestrum", {"act_GenerateRecords", "act_GenerateRecords", "workbook", "Generate Site Records"},
                  [this] { GenerateRecords(); });
    return bar;
}

void TVestrum::CreatePages()
{
    AddPage("ts_OSP", "OSP`s", new TOSPForm(FSession));
    AddPage("ts_IFC", "IFC`s", new TIFCForm(FSession));
    AddPage("ts_SYS", "SYS`s", new TSYSForm(FSession));
    AddPage("ts_Traffic", "Traffic", new TTrafficForm(FSession));
    AddPage("ts_Patch", "Patch", new TPatchForm(FSession));
    ts_Workbook = NewControl<TWBForm>("ts_Workbook", FSession);
    PageControl1->addTab(ts_Workbook, "Workbook");
}

void TVestrum::AddPage(const QString& name, const QString& caption, TRecordPage* page)
{
    page->setObjectName(name);
    PageControl1->addTab(page, caption);
    FPages.push_back(page);
}

void TVestrum::SelectSite()
{
    TID siteID = FSession.SiteData.SiteID();
    if (TSite_Select_VST::Execute(FSession, siteID) == mrOK)
        ShowSite(siteID);
}

void TVestrum::ShowSite(TID siteID)
{
    const TBusyCursor busy;
    for (TRecordPage* page : FPages)
        page->NodeBookmarkSave();
    TLinkedSite replaced; // The pages borrow its rows until they are refreshed.
    try {
        replaced = FSession.SiteData.LoadData(siteID);
    } catch (const TRefusal& refusal) {
        if (refusal.Status() != hsNotFound)
            throw;
        FSession.Prompts.ShowMessage(refusal.what(), "The site has been deleted.");
        if (siteID != FSession.SiteData.SiteID())
            return;
        replaced = FSession.SiteData.Unload();
    }
    for (TRecordPage* page : FPages)
        page->RefreshData();
    ts_Workbook->ClearWorkbook();

    const TOrmSite& site = FSession.Site().SiteRec();
    lbl_Site->setText(site.ID > 0 ? ToQString(site.SiteSTAC + " -  " + site.SiteName) : cNoSite);
    SetButtonStates();
}

void TVestrum::GenerateRecords()
{
    ts_Workbook->CreateAllWorksheets();
    SetButtonStates();
    if (ts_Workbook->HasRecords())
        PageControl1->setCurrentWidget(ts_Workbook);
}

void TVestrum::SetButtonStates()
{
    for (QAction* action : {act_SiteRefresh, act_SiteErrorCheck, act_GenerateRecords})
        action->setEnabled(FSession.Site().HasRecords());

    const bool hasWorkbook = ts_Workbook->HasRecords();
    act_ExportRecords->setEnabled(hasWorkbook);
    if (!hasWorkbook && PageControl1->currentWidget() == ts_Workbook)
        PageControl1->setCurrentIndex(0);
    PageControl1->setTabVisible(PageControl1->indexOf(ts_Workbook), hasWorkbook);
}

void TVestrum::ApplyUserRole()
{
    mnu_Admin->menuAction()->setVisible(FSession.SiteData.UserRec().URole == cRoleAdmin);
}

} // namespace quorrel
