// Picks one traffic of the site. Names need not be unique, so it answers with the ID.
#pragma once

#include "model/linked_site.h"
#include "ui/widgets/combo_box.h"

namespace quorrel {

class TTrafficCombo : public TVyxComboBox {
    Q_OBJECT

public:
    explicit TTrafficCombo(const QString& name);

    /// Lists the site's traffic, in its own order or by name, with nothing chosen.
    void LoadTraffic(const TLinkedSite& site, bool sorted);
    void Choose(TID trafficID);
    /// 0 when the text is no traffic's name.
    TID ChosenID() const;

private:
    std::vector<TID> FIDs; ///< By item.
};

} // namespace quorrel
