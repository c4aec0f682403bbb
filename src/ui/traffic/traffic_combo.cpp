/*
 * Pairs the names in a combo box with traffic IDs: item n shows the name of the traffic whose ID
 * is FIDs[n].
 */
#include "ui/traffic/traffic_combo.h"

namespace quorrel {

TTrafficCombo::TTrafficCombo(const QString& name) : TVyxComboBox(name, {}, cItemsOnly)
{
    setMinimumContentsLength(28);
}

void TTrafficCombo::LoadTraffic(const TLinkedSite& site, bool sorted)
{
    std::vector<const TOrmTraffic*> all;
    for (const TOrmTraffic& traffic : site.ListTraffic())
        all.push_back(&traffic);
    // A stable sort leaves equal names in the site's order.
    if (sorted)
        std::ranges::stable_sort(all, {}, &TOrmTraffic::TrafficName);

    QStringList names;
    FIDs.clear();
    for (const TOrmTraffic* traffic : all) {
        names.append(ToQString(traffic->TrafficName));
        FIDs.push_back(traffic->ID);
    }
    // Listeners hear nothing of the refill, nor of the reset to no choice.
    const QSignalBlocker nothingChosen(this);
    SetItems(names);
    setCurrentIndex(-1);
}

void TTrafficCombo::Choose(TID trafficID)
{
    // With IDs 7 and 9 listed, 9 gives item 1 and an unlisted 4 gives -1.
    const auto found = std::ranges::find(FIDs, trafficID);
    setCurrentIndex(found == FIDs.end() ? -1 : static_cast<int>(found - FIDs.begin()));
}

TID TTrafficCombo::ChosenID() const
{
    const int item = ChosenIndex();
    return item < 0 ? 0 : FIDs[item];
}

} // namespace quorrel
