// The controls of the batch edits. Each starts with a port's value, and reads the user's value back into a port.
#pragma once

#include "model/linked_site.h"
#include "ui/widgets/controls.h"

#include <functional>

namespace quorrel {

struct TPortField {
    QString Label;
    QWidget* Control;
    /// Returns why the value is refused, or else an empty text.
    std::function<QString(TOrmPort& values)> Read;
};

TPortField RackField(const TOrmPort& port);
TPortField SBField(const TOrmPort& port);
TPortField CDFVRField(const TOrmPort& port);
TPortField SubShelfField(const TOrmPort& port);
TPortField TerminationField(const TOrmPort& port);
TPortField DirectionField(const TOrmPort& port);
TPortField RemoteStacField(const TOrmPort& port);
TPortField DistanceField(const TOrmPort& port);
TPortField NotesField(const TOrmPort& port);
TPortField CustomPortField(const TOrmPort& port);
TPortField TrafficField(const TOrmPort& port, const TLinkedSite& site);

/// A heading over a read-only list: for each port, one of its labels and its traffic.
QWidget* NewPortSummary(const QString& heading, const TPortArray& ports, std::string (TOrmPort::*label)() const);

} // namespace quorrel
