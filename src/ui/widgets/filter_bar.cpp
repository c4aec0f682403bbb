#include "ui/widgets/filter_bar.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace quorrel {

TFilterBar::TFilterBar(TListView* list) : FList(list)
{
    QPushButton* btn_FilterClear = NewButton("btn_FilterClear", "Clear");
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(NewLabel("lbl_Filter", "Filter"));
    layout->addWidget(edt_Filter, 1);
    layout->addWidget(btn_FilterClear);

    connect(edt_Filter, &QLineEdit::textChanged, this, &TFilterBar::Apply);
    connect(btn_FilterClear, &QPushButton::clicked, this, [this] {
        edt_Filter->clear();
        edt_Filter->setFocus();
    });
}

void TFilterBar::Apply()
{
    FList->ApplyFilter(edt_Filter->text());
    emit Applied();
}

void TFilterBar::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown)
        QCoreApplication::sendEvent(FList, event);
    else
        QWidget::keyPressEvent(event);
}

QStatusBar* NewStatusBar()
{
    auto* bar = NewControl<QStatusBar>("StatusBar1");
    bar->setSizeGripEnabled(false);
    return bar;
}

} // namespace quorrel
