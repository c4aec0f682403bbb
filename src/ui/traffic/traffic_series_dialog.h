// Adds a run of consecutively numbered traffic records, and shows their names beforehand.
#pragma once

#include "editing/traffic_series.h"
#include "ui/session.h"
#include "ui/widgets/dialog.h"

#include <QListWidget>

namespace quorrel {

class TTrafficAddSeries : public TDialog {
    Q_OBJECT

public:
    static TModalResult Execute(TSession& session);

private:
    explicit TTrafficAddSeries(TSession& session);

    TTrafficSeries Series() const;
    void ShowPreview();
    bool DoUpdate() override;

    TSession& FSession;
    QLineEdit* const edt_FirstTraffic = NewEdit("edt_FirstTraffic", ecUppercase);
    QSpinBox* const se_NumEntries = NewSpin("se_NumEntries", 1);
    QListWidget* const lstbx_Preview = NewControl<QListWidget>("lstbx_Preview");
};

} // namespace quorrel
