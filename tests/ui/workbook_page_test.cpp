/*
 * Takes the workbook tab of the main window from generating the sheets to showing, editing and
 * exporting them. A test stores cables through Site, opens the site and generates; it then looks
 * at the tabs, the grid or the exported file. Export answers the file dialog in advance, and
 * messages are read from Prompts, where an unread one fails the test.
 */
#include "ui/support/window_test.h"
#include "workbook/showcase_site.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTabBar>
#include <QTableView>
#include <QTest>

namespace quorrel::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// Counted from 0 in the filter list of the file dialog, where the wiki format follows as 6.
constexpr int cCsvFilter = 5;

class WorkbookPage : public TWindowTest {
protected:
    void Generate() { Trigger(*Window, "act_GenerateRecords"); }

    void Export(const std::filesystem::path& path, int filterIndex)
    {
        // The handler stays set after this method returns, so it holds copies of the path and the
        // index.
        Prompts.OnSaveFile = [=](auto&&...) { return TSaveChoice{path.c_str(), filterIndex}; };
        Trigger(*Window, "act_ExportRecords");
        // An override cursor applies to the whole application, so none may be left, even after an
        // export that failed.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }

    /// Whether there is a workbook to see and to export. The tab and the action must agree.
    bool Offered() const
    {
        const auto& pages = Find<QTabWidget>(*Window, "PageControl1");
        const bool shown = pages.isTabVisible(pages.indexOf(&Find(*Window, "ts_Workbook")));
        EXPECT_EQ(Find<QAction>(*Window, "act_ExportRecords").isEnabled(), shown);
        return shown;
    }

    QTabBar& Tabs() const { return Find<QTabBar>(*Window, "tab_Sheets"); }
    QTableView& Grid() const { return Find<QTableView>(*Window, "sWorksheetGrid1"); }
    QModelIndex Cell(int row, int col) const { return Grid().model()->index(row, col); }

    TStrings TabNames() const
    {
        TStrings names;
        for (int index = 0; index < Tabs().count(); ++index)
            names.push_back(Tabs().tabText(index).toStdString());
        return names;
    }

    // The point is in viewport coordinates, as visualRect gives them.
    QColor Painted(QPoint point) const { return Grid().viewport()->grab().toImage().pixelColor(point); }

    TTempDir Dir;
};

TEST_F(WorkbookPage, ComesToTheFrontWhenGeneratedAndGoesWithARefresh)
{
    Site.AddIfcCable(1, 4);
    Site.AddOspCable(1, 4);
    OpenSite();
    EXPECT_FALSE(Offered());

    Generate();
    Tabs().setCurrentIndex(2);
    // A second run replaces the sheets instead of adding to them, and goes back from the third tab
    // to the first, where the rack name is found below.
    Generate();
    EXPECT_TRUE(Offered());
    EXPECT_TRUE(Grid().isVisible());
    EXPECT_THAT(TabNames(), ElementsAre("A-Route", "WEST-O-01-04", "MAIN-MAIN TF01"));
    EXPECT_EQ(Cell(5, 2).data(), "1A01");

    Trigger(*Window, "act_SiteRefresh");
    EXPECT_FALSE(Offered());
    EXPECT_TRUE(Find(*Window, "ts_OSP").isVisible());
}

TEST_F(WorkbookPage, StaysHiddenForASiteWithoutCables)
{
    Site.AddSystem("Router", 2);
    OpenSite();
    Generate();
    EXPECT_FALSE(Offered());
}

TEST_F(WorkbookPage, AFailedGenerationIsDropped)
{
    // Two cables with the same ends and number ask for the same sheet name.
    Site.AddIfcCable(1, 4);
    Site.AddIfcCable(1, 4);
    OpenSite();
    Generate();
    EXPECT_THAT(Prompts.Said(),
                ElementsAre(HasSubstr("\"MAIN-MAIN TF01\" already exists"), "Error creating IFC sheets"));
    EXPECT_FALSE(Offered());

    Site.AddOspCable(1, 4);
    Site.AddOspCable(1, 4);
    // The doubled IFC cables are still there, but the OSP sheets come first and their error ends
    // the run, so no IFC message follows.
    Window->RefreshAll();
    Generate();
    EXPECT_THAT(Prompts.Said(), ElementsAre(HasSubstr("\"WEST-O-01-04\" already exists"), "Error creating OSP sheets"));
    EXPECT_FALSE(Offered());
}

TEST_F(WorkbookPage, KeepsItsWorkbookWhenTheServerFails)
{
    Site.AddOspCable(1, 4);
    OpenSite();
    Generate();
    Server.Stop();
    // Fails with one message and must leave the earlier workbook both visible and fit for export.
    Generate();

    EXPECT_EQ(Prompts.Said().size(), 1U);
    EXPECT_TRUE(Offered());
    Export(Dir / "racks", cCsvFilter);
    EXPECT_THAT(ReadFile(Dir / "racks"), HasSubstr("MAIN-WEST OFSO 01/4 F1-4"));
}

TEST_F(WorkbookPage, ExportsTheSheetThatIsShowingInTheChosenFormat)
{
    Site.AddOspCable(1, 4);
    OpenSite();
    Generate();

    Prompts.OnSaveFile = [](const QStringList& filters, const TSaveChoice& initial) {
        EXPECT_EQ(filters.join('|').toStdString(),
                  "Excel XML spreadsheet (*.xlsx)|Excel 97-2003 spreadsheets (*.xls)|Excel 5 spreadsheet (*.xls)|"
                  "Excel 2.1 spreadsheets (*.xls)|LibreOffice/OpenOffice spreadsheet (*.ods)|"
                  "Comma-delimited files (*.csv)|WikiTable, WikiMedia-Format (*.wikitable_wikimedia)");
        EXPECT_EQ(initial.FilterIndex, 0);
        // No choice means that the user cancelled, and no message may follow.
        return std::nullopt;
    };
    Trigger(*Window, "act_ExportRecords");

    Tabs().setCurrentIndex(1);
    // The name has no extension and is read back just so, which shows that none is added.
    Export(Dir / "as typed", cCsvFilter);
    EXPECT_THAT(ReadFile(Dir / "as typed"), StartsWith("(3M) MAIN-WEST OFSO 01/04,"));
    Export(Dir / "as typed", 6);
    // The wiki file starts with the first sheet although the second is showing, while the CSV file
    // above held the one on show.
    EXPECT_THAT(ReadFile(Dir / "as typed"), StartsWith("== A-Route =="));
    Export(Dir / "missing/site.xlsx", 0);
    EXPECT_THAT(Prompts.Said(), ElementsAre(StartsWith("Cannot save")));
}

TEST_F(WorkbookPage, PaintsMergesFillsBordersAndSizes)
{
    FillShowcaseSite(Site, Admin->Orm());
    OpenSite();
    Generate();
    Snapshot(*Window, "workbook-racks");

    const QRect band = Grid().visualRect(Cell(5, 2));
    // The merge covers 39 columns and 5 rows of equal size, so its rectangle is their plain
    // product.
    EXPECT_EQ(band.size(), QSize(39 * Grid().columnWidth(0), 5 * Grid().rowHeight(0)));
    // Three pixels in from the corner, to keep clear of the border.
    EXPECT_EQ(Painted(band.bottomRight() - QPoint(3, 3)), QColor(192, 192, 192));
    // The border takes the last pixel column of the merge itself, and the next pixel is already
    // outside.
    EXPECT_EQ(Painted(band.topRight() + QPoint(0, 5)), Qt::black);
    EXPECT_EQ(Painted(band.topRight() + QPoint(1, 5)), Qt::white);
    Grid().scrollTo(Cell(42, 0), QAbstractItemView::PositionAtTop);
    Snapshot(*Window, "workbook-shelves");

    Tabs().setCurrentIndex(3);
    Snapshot(*Window, "workbook-osp");
    // The first sheet was scrolled down to row 42, and that position must not carry over.
    EXPECT_EQ(Grid().verticalScrollBar()->value(), 0);
    EXPECT_EQ(Painted(Grid().visualRect(Cell(3, 1)).topLeft() + QPoint(1, 1)), QColor(255, 160, 122));
    // Widths are stored in points, 72 to the inch: at 96 dpi, 250 points make 333.3 pixels, hence
    // the tolerance of 1.
    EXPECT_NEAR(Grid().columnWidth(6), 250.0 * Grid().logicalDpiX() / 72, 1);
    // The first sheet had its merge of 5 rows at this cell, so none of it may be left here.
    EXPECT_EQ(Grid().rowSpan(5, 2), 1);

    Tabs().setCurrentIndex(14);
    Snapshot(*Window, "workbook-ifc");
}

TEST_F(WorkbookPage, EachSheetKeepsTheSizesThatTheUserGaveIt)
{
    Site.AddOspCable(1, 4);
    Site.AddOspCable(2, 4);
    OpenSite();
    Generate();
    Tabs().setCurrentIndex(1);
    const int usual = Grid().rowHeight(4);

    Grid().verticalHeader()->resizeSection(4, 100);
    Tabs().setCurrentIndex(2);
    EXPECT_EQ(Grid().rowHeight(4), usual);
    Tabs().setCurrentIndex(1);
    EXPECT_EQ(Grid().rowHeight(4), 100);
}

TEST_F(WorkbookPage, EnterMovesDownAndAddsARowAtTheEnd)
{
    Site.AddOspCable(1, 4);
    OpenSite();
    Generate();
    const int rows = Grid().model()->rowCount();
    // Two keys are needed: the first goes to the last row, rows - 1, and the second adds row
    // number rows and moves there.
    Grid().setCurrentIndex(Cell(rows - 2, 0));

    QTest::keyClick(&Grid(), Qt::Key_Return);
    QTest::keyClick(&Grid(), Qt::Key_Return);
    EXPECT_EQ(Grid().currentIndex(), Cell(rows, 0));
    EXPECT_EQ(Grid().model()->rowCount(), rows + 1);
}

} // namespace
} // namespace quorrel::test
