/*
 * Tests the record list, the combo box and the smaller input controls on their own, without a
 * server or a main window. The list tests share a fixture that builds a new window for each Show,
 * while the rows and the layout store outlive the window; so a column layout can pass from one
 * list to the next. The other tests build their widgets in place, feed them keys, clipboard text,
 * drops or input-method events, and compare the text or value that results.
 */
#include "ui/support/window_test.h"
#include "ui/widgets/combo_box.h"
#include "ui/widgets/record_list.h"

#include <QClipboard>
#include <QCompleter>
#include <QHeaderView>
#include <QListWidget>
#include <QMimeData>
#include <QScreen>
#include <QTest>
#include <QToolTip>

namespace quorrel::test {
namespace {

using testing::ElementsAre;

class RecordList : public testing::Test {
protected:
    /// A new window with the list in it, in place of the last one.
    TListDriver Show()
    {
        Window = std::make_unique<QWidget>();
        Records = new TRecordList<TOrmSite>(
            Prompts,
            {.Name = "vst", .Sorting = soManyColumns, .MultiSelect = true, .Chooser = true, .Layouts = &Config},
            {{"ID", 8, &TOrmSite::ID}, {"STAC", 8, &TOrmSite::SiteSTAC, Grid_Green}, {"Name", 4, &TOrmSite::SiteName}});
        (new QVBoxLayout(Window.get()))->addWidget(Records);
        Records->SetRows(Rows);
        Window->resize(500, 300);
        Window->show();
        return {*Window, "vst"};
    }

    // Selected rows come back as pointers into this vector, so it is declared before Window and
    // outlives the list. The values bring ties in STAC, markup, quotes, a tab, a letter beyond
    // ASCII and an ID that needs more than 32 bits.
    const std::vector<TOrmSite> Rows = {{{.ID = 10}, "a", "<b>x</b> & %s"},
                                        {{.ID = 9}, "B", "say \"hi\""},
                                        {{.ID = TID{1} << 32}, "a", "tab\there"},
                                        {{.ID = 2}, "B", "é"}};
    TTestPrompts Prompts;
    TConfig Config;
    std::unique_ptr<QWidget> Window;
    // Owned by the window through its layout, so it is valid only until Window is reset or
    // replaced.
    TRecordList<TOrmSite>* Records = nullptr;
};

TEST_F(RecordList, SortsBySeveralColumnsAndKeepsTheSelection)
{
    const TListDriver list = Show();
    // These are the IDs 10 and 2. The selection must follow the records, not the row numbers,
    // through each sort below.
    list.Select({0, 3});
    list.ClickHeader("STAC");
    // "B" is byte 66 and "a" is 97, so the B rows come first. Within each pair the order of Rows
    // stays: 9 before 2, and 10 before 4294967296.
    EXPECT_THAT(list.Column("ID"), ElementsAre("9", "2", "10", "4294967296")) << "by bytes, and ties stay";
    // With Ctrl the column joins the order behind STAC, so it only settles the ties; the next Ctrl
    // click turns it round.
    list.ClickHeader("ID", Qt::ControlModifier);
    EXPECT_THAT(list.Column("ID"), ElementsAre("2", "9", "10", "4294967296"));
    list.ClickHeader("ID", Qt::ControlModifier);
    EXPECT_THAT(list.Column("ID"), ElementsAre("9", "2", "4294967296", "10"));
    // The first of these two clicks makes STAC descending and the second takes it out, which
    // leaves ID alone, still descending.
    list.ClickHeader("STAC", Qt::ControlModifier);
    list.ClickHeader("STAC", Qt::ControlModifier);
    EXPECT_THAT(list.Column("ID"), ElementsAre("4294967296", "10", "9", "2")) << "STAC has left the order";
    // A click without Ctrl makes ID the only key, ascending again. The selected rows are reported
    // in the order shown, 2 before 10.
    list.ClickHeader("ID");
    EXPECT_THAT(Records->SelectedRows(), ElementsAre(&Rows[3], &Rows[0]));

    Records->SetRows(Rows);
    EXPECT_THAT(list.Column("ID"), ElementsAre("2", "9", "10", "4294967296")) << "new rows follow the arrow";
}

TEST_F(RecordList, AFilterDropsHiddenRowsFromTheSelection)
{
    const TListDriver list = Show();
    list.SelectAll();
    // The text is spread over three cells, 9, B and the start of the name, and its small b matches
    // the capital one.
    Records->ApplyFilter("9bsay");
    EXPECT_THAT(Records->SelectedRows(), ElementsAre(&Rows[1]));
    Records->ApplyFilter("É");
    EXPECT_EQ(list.RowCount(), 0) << "only a to z are upper-cased";
    // New rows lift the filter, so all four show again.
    Records->SetRows(Rows);
    EXPECT_EQ(list.RowCount(), 4);
}

TEST_F(RecordList, TheChooserHidesColumnsAndTheLayoutIsKept)
{
    const TListDriver list = Show();
    // Presses one of the chooser's buttons, then ticks the first column, closes the dialog and
    // returns the number of hidden columns.
    const auto choose = [&](const char* button, const char* closeWith) {
        InDialog([&] { list.RightClickHeader("STAC"); },
                 [&](QWidget& chooser) {
                     Press(chooser, button);
                     Find<QListWidget>(chooser, "CheckListBox1").item(0)->setCheckState(Qt::Checked);
                     Snapshot(chooser, "column-chooser");
                     Press(chooser, closeWith);
                 });
        return list.View().header()->hiddenSectionCount();
    };
    list.View().setColumnWidth(1, 77);
    EXPECT_EQ(choose("sbtn_SelectNone", "btn_Cancel"), 0);
    // All three columns start ticked, as Cancel has changed nothing. Inverting clears them, and
    // the tick on the first leaves two hidden.
    EXPECT_EQ(choose("sbtn_SelectInvert", "btn_Ok"), 2);
    list.View().showColumn(2);
    // The order 0, 1, 2 becomes 1, 2, 0, which puts the hidden STAC column at position 0.
    list.View().header()->moveSection(0, 2);

    // The layout must have reached Config by the time the list is gone, because the next list
    // starts from it.
    Window.reset();
    const TListDriver again = Show();
    // Column 1, position 0, the width of 77 that it had before it was hidden, and not visible.
    EXPECT_EQ(Config.GetTree("vst")->ColArray.at(1), (TCol{1, 0, 77, false}));
    again.Select({1, 2});
    // The text has the visible columns in their shown order, so Name comes before ID and STAC is
    // left out. A cell with a quote or a tab is put in quotes, and quotes inside it are doubled.
    EXPECT_EQ(Records->SelectionAsText(), "\"say \"\"hi\"\"\"\t9\n\"tab\there\"\t4294967296\n");
}

TEST_F(RecordList, TheChooserStaysInReachWithEveryColumnHidden)
{
    Config.AddTree({"vst", {{0, 0, 50, false}, {1, 1, 50, false}, {2, 2, 50, false}}});
    const TListDriver list = Show();
    // The chooser opens from the header, so the header must keep its height even when no column is
    // shown.
    ASSERT_GT(list.View().header()->height(), 10);
    InDialog([&] { list.RightClickHeader("ID"); },
             [](QWidget& chooser) {
                 Press(chooser, "sbtn_SelectAll");
                 Press(chooser, "btn_Ok");
             });
    EXPECT_EQ(list.View().header()->hiddenSectionCount(), 0);
    EXPECT_FALSE(list.View().visualRect(list.Index(0)).isEmpty());
}

TEST_F(RecordList, SurvivesAnyStoredLayout)
{
    constexpr int most = std::numeric_limits<int>::max();
    // Indexes -1 and 7 name no column of this list, column 0 comes twice, and some positions and
    // widths lie at the limits of int.
    Config.AddTree({"vst", {{-1, 0, 10}, {0, most, most}, {1, -most, -most}, {7, 1, 10, false}, {0, 2, 1}}});
    const TListDriver list = Show();
    EXPECT_EQ(list.View().header()->visualIndex(0), 2);
    EXPECT_EQ(list.View().header()->hiddenSectionCount(), 0);
    // The width of the second entry, taken as stored, would be far beyond this by itself.
    EXPECT_LT(list.View().header()->length(), 10'000);
}

TEST_F(RecordList, ShowsMarkupAsTypedAndStaysReadableInTheDark)
{
    const TListDriver list = Show();
    const QPoint name = list.View().visualRect(list.Index(0).siblingAtColumn(2)).center();
    QHelpEvent hover(QEvent::ToolTip, name, name);
    // Sent straight to the viewport, so the test does not wait for the hover delay.
    QApplication::sendEvent(list.View().viewport(), &hover);
    // Qt shows a tool tip that looks like markup as rich text, so the name has to be escaped to
    // read as typed.
    EXPECT_THAT(QToolTip::text().toStdString(), testing::HasSubstr("&lt;b&gt;x&lt;/b&gt;"));

    Window->setPalette(QPalette(QColor(40, 40, 40)));
    // The rim of the cell is cut off, so a line or a neighbouring cell cannot pass for dark text.
    const QImage cell = list.View()
                            .viewport()
                            ->grab(list.View().visualRect(list.Index(1).siblingAtColumn(1)).adjusted(1, 1, -2, -2))
                            .toImage();
    int darkest = 255;
    for (int i = 0; i < cell.width() * cell.height(); ++i)
        darkest = std::min(darkest, qGray(cell.pixel(i % cell.width(), i / cell.width())));
    EXPECT_LT(darkest, 100) << "dark text on the light green";

    Records->Clear();
    QPalette dark(QColor(40, 40, 40));
    // Black would vanish on this dark ground, so the "No Records" text must not take this colour
    // as it is.
    dark.setColor(QPalette::PlaceholderText, Qt::black);
    Window->setPalette(dark);
    const QImage empty = list.View().viewport()->grab().toImage();
    int lightest = 0;
    for (int i = 0; i < empty.width() * empty.height(); ++i)
        lightest = std::max(lightest, qGray(empty.pixel(i % empty.width(), i / empty.width())));
    EXPECT_GT(lightest, 100) << "\"No Records\" in light letters";
}

TEST_F(RecordList, TheCursorKeepsItsColumnAndLeavesAHiddenOne)
{
    const TListDriver list = Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
    list.Click(list.Index(1).siblingAtColumn(1));
    // An empty list has no current cell, but the column has to be remembered for the rows that
    // come next.
    Records->Clear();
    Records->SetRows(Rows);
    EXPECT_EQ(Records->currentIndex().column(), 1);

    InDialog([&] { list.RightClickHeader("STAC"); },
             [](QWidget& chooser) {
                 Find<QListWidget>(chooser, "CheckListBox1").item(1)->setCheckState(Qt::Unchecked);
                 Press(chooser, "btn_Ok");
             });
    QTest::keyClick(Records, Qt::Key_Down);
    // The key ends in row 1, and in column 2, the visible neighbour of the column that has just
    // been hidden.
    EXPECT_EQ(Records->currentIndex(), list.Index(1).siblingAtColumn(2));
}

TEST_F(RecordList, AStretchedColumnDoesNotKeepItsSavedWidth)
{
    // 900 is more than the 400 pixels that the list gets, so a restored width would push the
    // header past the viewport.
    Config.AddTree({"vst", {{0, 0, 50, true}, {1, 1, 900, true}}});
    TRecordList<TOrmSite> list(Prompts, {.Name = "vst", .StretchLast = true, .Layouts = &Config},
                               {{"ID", 8, &TOrmSite::ID}, {"Name", 0, &TOrmSite::SiteName}});
    list.resize(400, 300);
    list.show();
    QApplication::processEvents();
    EXPECT_EQ(list.header()->length(), list.viewport()->width());
}

TEST(Controls, EitherMarkIsTheDecimalMark)
{
    // The decimal mark is a dot in C and en_US and a comma in de_DE, so in each locale one of the
    // two texts uses the other mark.
    for (const char* locale : {"C", "en_US", "de_DE"}) {
        for (const char* text : {"12,5", "12.5"}) {
            const std::unique_ptr<QDoubleSpinBox> spin(NewDecimalSpin("se"));
            spin->setLocale(QLocale(locale));
            spin->setRange(0, 1e9);
            spin->selectAll();
            QTest::keyClicks(spin.get(), text);
            EXPECT_EQ(spin->value(), 12.5) << locale << " typed " << text;

            // Back to 0, so the typed value cannot pass for the pasted one.
            spin->setValue(0);
            spin->selectAll();
            QApplication::clipboard()->setText(QString(text) + '\n');
            QTest::keyClick(spin.get(), Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(spin->value(), 12.5) << locale << " pasted " << text;
        }
    }
}

TEST(Controls, WhatIsPastedOrDroppedStaysOnOneLine)
{
    const std::unique_ptr<QLineEdit> plain(NewEdit("edt"));
    const TVyxComboBox combo("cb", {}, cFreeText);
    for (QLineEdit* edit : {plain.get(), combo.lineEdit()}) {
        edit->setText("<old>");
        edit->setSelection(1, 3);
        // Line breaks at the ends are dropped, and the one in the middle becomes a single space.
        // The text replaces the selected "old" and leaves the brackets.
        QApplication::clipboard()->setText("\na\r\nb\r\n");
        edit->paste();
        EXPECT_EQ(TextOf(edit), "<a b>");

        QMimeData dropped;
        dropped.setText("c\n");
        // Dropped at the left edge, so the text lands before the first character.
        QDropEvent drop({0, 5}, Qt::CopyAction, &dropped, Qt::LeftButton, {});
        edit->event(&drop);
        EXPECT_EQ(TextOf(edit), "c<a b>");

        // A text set by the program must stay whole: it keeps its line break, and its 40,003
        // characters exceed the 32,767 that a QLineEdit takes by default.
        const QString stored = "a\nb" + QString(40'000, 'c');
        edit->setText(stored);
        EXPECT_TRUE(edit->text() == stored);
    }
}

TEST(Controls, AStoredNameCannotBlowUpALabel)
{
    const std::unique_ptr<QLabel> label(NewLabel("lbl", QString("line\n").repeated(1000)));
    EXPECT_LT(label->sizeHint().height(), 2 * label->fontMetrics().height());
    EXPECT_LT(label->minimumSizeHint().width(), label->screen()->size().width());
}

TEST(ComboBox, TheOpenListTakesKeysButLeavesTheMouseAlone)
{
    QWidget window;
    auto* combo = new TVyxComboBox("cb", {"48", "480"}, cFreeText);
    QLineEdit* edit = NewEdit("edt");
    window.setLayout(NewForm({{"Rack", edit}, {"Fibres", combo}}));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    combo->setFocus();
    const QWidget* list = combo->completer()->popup();

    // The 4 opens the list with both items, the first Down goes to 48, the second to 480, and
    // Return takes it. The keys go to the window, so Qt passes them on by focus as it does for a
    // user.
    for (const Qt::Key key : {Qt::Key_4, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return})
        QTest::keyClick(window.windowHandle(), key);
    EXPECT_EQ(combo->Text(), "480");
    EXPECT_FALSE(list->isVisible());

    // This leaves "48", which both items start with, so the list opens again.
    QTest::keyClick(window.windowHandle(), Qt::Key_Backspace);
    EXPECT_TRUE(list->isVisible());
    EXPECT_FALSE(QApplication::activePopupWidget()) << "under X11 a popup swallows the click that closes it";
    // One click has to do both: close the list and move the focus to the other field.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, edit->geometry().center());
    EXPECT_FALSE(list->isVisible());
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(combo->Text(), "48");
}

TEST(ComboBox, ComposedCharactersAreTestedLikeKeys)
{
    TVyxComboBox combo("cb", {"ÉTANG"}, cItemsOnly);
    // No item starts with "â", so it is refused, while "É" is completed to the item.
    for (const auto& [composed, text] : {std::pair{"â", ""}, {"É", "ÉTANG"}}) {
        QInputMethodEvent event;
        event.setCommitString(composed);
        QApplication::sendEvent(&combo, &event);
        EXPECT_EQ(combo.Text(), text);
    }
}

TEST(ComboBox, TypingLeadsOnlyToItems)
{
    using TTyping = TVyxComboBox::TTyping;
    // The items are ALPHA, BETA and BEST. With FixedList a key counts only if the text still
    // begins an item: of "CBbEX" just B and E pass. The key is tested before its case is changed,
    // so "b" fails unless the sense is case-insensitive, and FixedCase alone changes nothing. With
    // cItemsOnly "b" is completed to BETA, the first match; x is refused, e stays with BETA, and s
    // leads to BEST.
    const struct {
        TTyping Typing;
        const char* Keys;
        const char* Text;
    } cases[] = {
        {{.FixedList = true}, "CBbEX", "BE"},
        {{.FixedList = true}, "BE\bET", "BET"},
        {{.FixedList = true, .FixedCase = ecUppercase}, "b", ""},
        {{.FixedList = true, .FixedSense = csCaseInSensitive, .FixedCase = ecUppercase}, "bxe", "BE"},
        {{.FixedList = true, .FixedSense = csCaseInSensitive, .FixedCase = ecLowercase}, "BE", "be"},
        {{.FixedCase = ecUppercase}, "xy", "xy"},
        {cItemsOnly, "b", "BETA"},
        {cItemsOnly, "bxes", "BEST"},
    };
    for (const auto& c : cases) {
        TVyxComboBox combo("cb", {"ALPHA", "BETA", "BEST"}, c.Typing);
        combo.show();
        QTest::keyClicks(&combo, c.Keys);
        EXPECT_EQ(combo.Text(), c.Text) << c.Keys;
    }
}

} // namespace
} // namespace quorrel::test
