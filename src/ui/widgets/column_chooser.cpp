/*
 * Lists the columns of a header with a check mark for each visible one, and shows or hides them
 * when the dialog is confirmed. The constructor reads the header, the buttons and the user change
 * only the check marks, and DoUpdate writes them back. Cancelling therefore leaves the header as
 * it was.
 */
#include "ui/widgets/column_chooser.h"

#include <QHeaderView>
#include <QListWidget>
#include <QScreen>
#include <QToolButton>

namespace quorrel {

TModalResult TColChooser::Execute(IPrompts& prompts, QHeaderView& header, int column)
{
    TColChooser chooser(prompts, header);
    // The height grows with the number of columns up to a limit: 8 columns give 8 * 5 / 4 + 10 =
    // 20, and from 16 columns on it stays at 30.
    chooser.SetSizeInText(28, std::min(header.count() * 5 / 4 + 10, 30));

    const QRect screen = header.screen()->availableGeometry();
    // A column scrolled off to the left has a negative position, so the pop-up then starts at the
    // header's left edge.
    const QPoint wanted =
        header.mapToGlobal(QPoint(std::max(0, header.sectionViewportPosition(column)), header.height()));
    // Moves the pop-up left or up where it would pass the right or bottom edge of the screen. This
    // needs the size set above.
    chooser.move(std::min(wanted.x(), screen.right() - chooser.width()),
                 std::min(wanted.y(), screen.bottom() - chooser.height()));
    return chooser.ShowModal();
}

TColChooser::TColChooser(IPrompts& prompts, QHeaderView& header)
    : TDialog(prompts, "ColChooser"), FHeader(header), CheckListBox1(NewControl<QListWidget>("CheckListBox1"))
{
    setWindowFlag(Qt::FramelessWindowHint);
    setBackgroundRole(QPalette::Base);
    setStyleSheet("quorrel--TColChooser { background: palette(base); border: 1px solid palette(mid) }");
    Content->setSpacing(2);

    AddMarkButton("sbtn_SelectAll", "Select All", "select-all", [](bool) { return true; });
    AddMarkButton("sbtn_SelectNone", "Select None", "select-none", [](bool) { return false; });
    AddMarkButton("sbtn_SelectInvert", "Select Invert", "select-invert", [](bool marked) { return !marked; });

    CheckListBox1->setFrameShape(QFrame::NoFrame);
    // Line n stands for logical column n, whatever order the user has dragged the columns into.
    // DoUpdate relies on this, so the lines must not be sorted or filtered.
    for (int column = 0; column < header.count(); ++column) {
        auto* line = new QListWidgetItem(header.model()->headerData(column, Qt::Horizontal).toString(), CheckListBox1);
        line->setCheckState(header.isSectionHidden(column) ? Qt::Unchecked : Qt::Checked);
    }
    Content->addSpacing(6);
    Content->addWidget(CheckListBox1);
    CheckListBox1->setFocus();
}

void TColChooser::AddMarkButton(const QString& name, const QString& caption, const QString& icon, bool (*mark)(bool))
{
    auto* button = NewControl<QToolButton>(name);
    button->setText(caption);
    button->setIcon(Icon(icon));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    Content->addWidget(button);
    connect(button, &QToolButton::clicked, this, [this, mark] {
        // Each mark function gets the present state of a line and returns the new one, which lets
        // one loop serve all three buttons.
        for (int column = 0; column < CheckListBox1->count(); ++column) {
            QListWidgetItem* line = CheckListBox1->item(column);
            line->setCheckState(mark(line->checkState() == Qt::Checked) ? Qt::Checked : Qt::Unchecked);
        }
    });
}

bool TColChooser::DoUpdate()
{
    for (int column = 0; column < CheckListBox1->count(); ++column)
        FHeader.setSectionHidden(column, CheckListBox1->item(column)->checkState() != Qt::Checked);
    return true;
}

} // namespace quorrel
