#include "ui/batch/port_fields.h"

#include "model/text.h"
#include "ui/traffic/traffic_combo.h"

#include <QDoubleSpinBox>
#include <QTreeWidget>

namespace quorrel {
namespace {

/// A box for a text column, which upper-cases what is typed.
TPortField TextField(const QString& label, const QString& name, const TOrmPort& port, std::string TOrmPort::*column,
                     bool trim, const QString& refusalIfEmpty = {})
{
    QLineEdit* edit = NewEdit(name, ecUppercase);
    edit->setText(ToQString(port.*column));
    return {label, edit, [=](TOrmPort& values) {
                values.*column = trim ? Trim(TextOf(edit)) : TextOf(edit);
                return (values.*column).empty() ? refusalIfEmpty : QString();
            }};
}

TPortField NumberField(const QString& label, const QString& name, const TOrmPort& port, std::int64_t TOrmPort::*column,
                       int least, const QString& calledInRefusal)
{
    QSpinBox* spin = NewSpin(name);
    SetValue(spin, port.*column);
    return {label, spin, [=](TOrmPort& values) {
                values.*column = spin->value();
                if (spin->value() >= least)
                    return QString();
                if (least == cNoSubShelf)
                    spin->setValue(least);
                return QString("%1 cannot be less than %2").arg(calledInRefusal).arg(least);
            }};
}

template <class TEnum>
TPortField ChoiceField(const QString& label, const TOrmPort& port, TEnum TOrmPort::*column, TTexts table)
{
    auto* combo = new TVyxComboBox("cb_" + label, ToQStringList(table));
    combo->SetText(EnumToStr(table, port.*column));
    return {label, combo, [=](TOrmPort& values) {
                values.*column = StrToEnum<TEnum>(table, combo->Text());
                return combo->currentIndex() < 0 ? label + " must have a value" : QString();
            }};
}

} // namespace

TPortField RackField(const TOrmPort& port)
{
    return TextField("Rack", "edt_Rack", port, &TOrmPort::Rack, false, "Rack must have a value");
}

TPortField RemoteStacField(const TOrmPort& port)
{
    return TextField("Remote STAC", "edt_RemoteStac", port, &TOrmPort::RSST, false);
}

TPortField CustomPortField(const TOrmPort& port)
{
    return TextField("Custom Port", "edt_CustomPort", port, &TOrmPort::CustPort, true);
}

TPortField SBField(const TOrmPort& port)
{
    return NumberField(ToQString(port.CaptionSB()), "se_SB", port, &TOrmPort::SB, 0, "SB");
}

TPortField CDFVRField(const TOrmPort& port)
{
    const QString caption = ToQString(port.CaptionCDFVR());
    return NumberField(caption, "se_CDFVR", port, &TOrmPort::CDFVR, 0, caption);
}

TPortField SubShelfField(const TOrmPort& port)
{
    return NumberField("Sub-Shelf", "se_SubShelf", port, &TOrmPort::SubShelf, cNoSubShelf, "Shelf");
}

TPortField TerminationField(const TOrmPort& port)
{
    return ChoiceField("Termination", port, &TOrmPort::TermType, cTermType);
}

TPortField DirectionField(const TOrmPort& port)
{
    return ChoiceField("Direction", port, &TOrmPort::PortDir, cPortDir);
}

TPortField DistanceField(const TOrmPort& port)
{
    QDoubleSpinBox* spin = NewDecimalSpin("se_Distance");
    spin->setDecimals(3);
    spin->setRange(-1e9, 1e9);
    spin->setValue(port.Distance);
    spin->setToolTip("In kilometres");
    return {"Distance", spin, [spin](TOrmPort& values) {
                values.Distance = spin->value();
                return QString();
            }};
}

TPortField NotesField(const TOrmPort& port)
{
    QPlainTextEdit* memo = NewMemo("mo_Notes");
    memo->setPlainText(ToQString(port.Notes));
    return {"Notes", memo, [memo](TOrmPort& values) {
                values.Notes = Trim(TextOf(memo));
                return QString();
            }};
}

TPortField TrafficField(const TOrmPort& port, const TLinkedSite& site)
{
    auto* combo = new TTrafficCombo("cb_Traffic");
    combo->LoadTraffic(site, false);
    combo->Choose(port.TrafficID);
    return {"Traffic", combo, [combo](TOrmPort& values) {
                values.TrafficID = combo->ChosenID();
                return QString(values.TrafficID == 0 ? "Please select a traffic from the list" : "");
            }};
}

QWidget* NewPortSummary(const QString& heading, const TPortArray& ports, std::string (TOrmPort::*label)() const)
{
    auto* list = NewControl<QTreeWidget>("ListView1");
    list->setColumnCount(2);
    list->setHeaderHidden(true);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    for (const TOrmPort* port : ports)
        new QTreeWidgetItem(list, {ToQString((port->*label)()), ToQString(port->GetTrafficStr())});
    const int character = list->fontMetrics().horizontalAdvance('0');
    list->resizeColumnToContents(0);
    list->setColumnWidth(0, list->columnWidth(0) + 3 * character);
    list->setMinimumWidth(80 * character);

    auto* panel = new QWidget;
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins({});
    layout->addWidget(NewHeading(heading));
    layout->addWidget(list);
    return panel;
}

} // namespace quorrel
