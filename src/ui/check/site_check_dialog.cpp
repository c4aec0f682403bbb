/*
 * Runs the site check on demand and shows the result as a tree of sections, categories and
 * findings. Start stores the result in FInfoList, and FillVST flattens it into FRows, with a
 * parent for each row, for the list to show. The Copy button makes its text from the same
 * FInfoList. The rows only view texts inside FInfoList, so a new result always calls for new rows.
 */
#include "ui/check/site_check_dialog.h"

#include <QClipboard>
#include <QGuiApplication>

namespace quorrel {

TModalResult Tfrm_Site_CheckErrors::Execute(TSession& session)
{
    return Tfrm_Site_CheckErrors(session).ShowModal();
}

Tfrm_Site_CheckErrors::Tfrm_Site_CheckErrors(TSession& session)
    : TModalWindow(session.Prompts, "Verify Site Data"), FSession(session),
      vstErrors(new TRecordList<TRow>(
          Prompts, {.Name = "vstErrors", .EmptyText = {}, .StretchLast = true, .Layouts = &session.MainConfig},
          {{"Check", 58, [](const TRow& row) { return std::string(row.Check); }},
           {"Info", 0, [](const TRow& row) { return std::string(row.Info); }}}))
{
    const std::array icons{Icon("good"), Icon("warning"), Icon("error")};
    // The level serves as index into the icons, so their order has to match the values of
    // TFaultLevel. Findings have no level and get no icon.
    vstErrors->RowIcon = [icons](const TRow& row) { return row.Level ? icons[*row.Level] : QIcon(); };
    // Sections and categories show their hint over the first column only, findings over both.
    vstErrors->Hint = [](const TRow& row, int column) { return row.Level && column > 0 ? "" : row.Hint; };

    QPushButton* btn_Ok = NewButton("btn_Ok", "Start");
    QPushButton* btn_Cancel = NewButton("btn_Cancel", "Close");
    btn_Ok->setDefault(true);
    // Enter presses the focused button if it is one of these, and otherwise Start, the default.
    btn_Cancel->setAutoDefault(true);
    btn_CopyText->setAutoDefault(true);
    btn_CopyText->setIcon(Icon("copy"));
    // There is no report to copy until the first check has finished.
    btn_CopyText->setEnabled(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btn_CopyText);
    buttons->addStretch();
    buttons->addWidget(btn_Ok);
    buttons->addWidget(btn_Cancel);
    Body->addWidget(vstErrors, 1);
    Body->addLayout(buttons);
    SetSizeInText(130, 40);

    connect(btn_Ok, &QPushButton::clicked, this, Prompts.Guarded([this] { Start(); }));
    connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btn_CopyText, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(ToQString(ReportText(FInfoList))); });
}

void Tfrm_Site_CheckErrors::Start()
{
    const TBusyCursor busy;
    // This replaces the texts that the existing rows view, so FillVST has to follow directly.
    FInfoList = CheckSite(FSession.Site());
    FillVST();
    btn_CopyText->setEnabled(true);
}

void Tfrm_Site_CheckErrors::FillVST()
{
    FRows.clear();
    // Runs parallel to FRows: each entry is the row number of that row's parent. A section with
    // one category and two findings gives cNoParent, 0, 1, 1.
    std::vector<int> parents;
    const auto addRow = [&](int parent, const TRow& row) {
        FRows.push_back(row);
        parents.push_back(parent);
        return static_cast<int>(FRows.size()) - 1;
    };
    for (const TSectionNode& section : FInfoList) {
        const int sectionRow = addRow(TListModel::cNoParent, {section.Text, "Node", section.Hint, section.FaultLevel});
        for (const TFaultNode& category : section.FaultSection) {
            const int categoryRow = addRow(sectionRow, {category.Text, "Node", category.Hint, category.FaultLevel});
            // Leaving out the level is what marks the row as a finding.
            for (const TFaultItem& fault : category.Faults)
                addRow(categoryRow, {fault.ItemText, fault.FaultText, fault.Hint});
        }
    }
    vstErrors->SetTree(FRows, parents);
}

} // namespace quorrel
