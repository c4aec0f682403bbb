/*
 * Takes a first traffic name and a count, shows the names they lead to, and adds a record for each
 * name to the session's site. The preview and the saving both get their names from Series, so they
 * agree as long as the inputs stay the same. The records go to the session as a single batch.
 */
#include "ui/traffic/traffic_series_dialog.h"

namespace quorrel {

TModalResult TTrafficAddSeries::Execute(TSession& session)
{
    return TTrafficAddSeries(session).ShowModal();
}

TTrafficAddSeries::TTrafficAddSeries(TSession& session)
    : TDialog(session.Prompts, "Add Traffic Series"), FSession(session)
{
    const QString example = "AAAA-BBBB OTU 0001";
    edt_FirstTraffic->setPlaceholderText(example);
    edt_FirstTraffic->setToolTip("Ensure the format is correct e.g. " + example);
    se_NumEntries->setRange(1, 50);
    lstbx_Preview->setFocusPolicy(Qt::ClickFocus);
    lstbx_Preview->setToolTip("These are the records that will be added.");
    Content->addLayout(NewForm(
        {{"First Traffic Name", edt_FirstTraffic}, {"Number of entries", se_NumEntries}, {"Preview", lstbx_Preview}}));
    SetSizeInText(64, 0);

    // Connected after the setup, so the preview stays empty until one of the inputs changes.
    connect(edt_FirstTraffic, &QLineEdit::textChanged, this, &TTrafficAddSeries::ShowPreview);
    connect(se_NumEntries, &QSpinBox::valueChanged, this, &TTrafficAddSeries::ShowPreview);
}

TTrafficSeries TTrafficAddSeries::Series() const
{
    return ListTraffNames(TextOf(edt_FirstTraffic), se_NumEntries->value());
}

void TTrafficAddSeries::ShowPreview()
{
    const TTrafficSeries series = Series();
    lstbx_Preview->clear();
    lstbx_Preview->addItems(series.Error.empty() ? ToQStringList(series.Names) : QStringList(ToQString(series.Error)));
}

bool TTrafficAddSeries::DoUpdate()
{
    TOrmTraffic traffic{.SiteID = FSession.SiteData.SiteID()};
    traffic.StampNew(FSession.UserName());
    TBatch batch;
    for (const std::string& name : Series().Names) {
        traffic.TrafficName = name;
        batch.Add(traffic);
    }
    if (Written(FSession.Send(batch), "Error adding record"))
        return true;
    // A failed write cancels the dialog if it is still open, instead of leaving it there for
    // another try.
    if (isVisible())
        reject();
    return false;
}

} // namespace quorrel
