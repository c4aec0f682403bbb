/*
 * Builds the controls for batch edits, each paired with a Read function that copies the control's
 * value into a port and then returns the refusal, if there is one. Text, number and choice fields
 * share three helpers, which reach their column through a pointer to member; distance, notes and
 * traffic build their own control. Read functions keep plain pointers to the controls, so they may
 * be called only while those exist.
 */
#include "ui/batch/port_fields.h"

#include "editing/port_values.h"
#include "model/text.h"
#include "ui/traffic/traffic_combo.h"

#include <QDoubleSpinBox>
#include <QTreeWidget>

namespace quorrel {
namespace {

using TValueCheck = std::function<std::string(const TOrmPort& values)>;

/// A box for a text column, which upper-cases what is typed.
TPortField TextField(const QString& label, const QString& name, const TOrmPort& port, std::string TOrmPort::*column,
                     bool trim, const TValueCheck& check = {})
{
    QLineEdit* edit = NewEdit(name, ecUppercase);
    edit->setText(ToQString(port.*column));
    // The lambda copies what it needs, because it runs long after this function's parameters are
    // gone. The initial port is not among its captures; values go to the port that the caller
    // passes.
    return {label, edit, [=](TOrmPort& values) {
                // Stored before it is checked, because the check looks at a port and not at a bare
                // value.
                values.*column = trim ? Trim(TextOf(edit)) : TextOf(edit);
                return check ? ToQString(check(values)) : QString();
            }};
}

TPortField NumberField(const QString& label, const QString& name, const TOrmPort& port, std::int64_t TOrmPort::*column,
                       const TValueCheck& check, std::optional<int> afterRefusal = {})
{
    QSpinBox* spin = NewSpin(name);
    SetValue(spin, port.*column);
    return {label, spin, [=](TOrmPort& values) {
                values.*column = spin->value();
                const std::string refusal = check(values);
                // Only the box is reset. The refusal still concerns the number that was entered,
                // and that number stays in the values until the next Read fetches the replacement.
                if (!refusal.empty() && afterRefusal)
                    spin->setValue(*afterRefusal);
                return ToQString(refusal);
            }};
}

// The label also names the control: "Direction" gives "cb_Direction". The table translates both
// ways, from the port's value to the text shown and back on reading.
template <class TEnum>
TPortField ChoiceField(const QString& label, const TOrmPort& port, TEnum TOrmPort::*column, TTexts table)
{
    auto* combo = new TVyxComboBox("cb_" + label, ToQStringList(table));
    combo->SetText(EnumToStr(table, port.*column));
    return {label, combo, [=](TOrmPort& values) {
                values.*column = StrToEnum<TEnum>(table, combo->Text());
                // Judges the text in the box and not the converted value, so the refusal depends
                // on what was really entered.
                return ToQString(ChoiceRefusal(combo->Text(), table, label.toStdString()));
            }};
}

} // namespace

TPortField RackField(const TOrmPort& port)
{
    // Trimming is off, so blanks at either end reach the check and the column as typed.
    return TextField("Rack", "edt_Rack", port, &TOrmPort::Rack, false, RackRefusal);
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
    return NumberField(ToQString(port.CaptionSB()), "se_SB", port, &TOrmPort::SB, SBRefusal);
}

TPortField CDFVRField(const TOrmPort& port)
{
    const std::string caption(port.CaptionCDFVR());
    // This check needs the caption as well as the values, so a lambda with its own copy of the
    // caption fits it to the one-argument TValueCheck.
    return NumberField(ToQString(caption), "se_CDFVR", port, &TOrmPort::CDFVR,
                       [caption](const TOrmPort& values) { return CDFVRRefusal(values, caption); });
}

TPortField SubShelfField(const TOrmPort& port)
{
    // After a refusal the box goes back to cNoSubShelf instead of keeping the refused number.
    return NumberField("Sub-Shelf", "se_SubShelf", port, &TOrmPort::SubShelf, SubShelfRefusal, cNoSubShelf);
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
    // Decimals and range come before the value, because the box rounds and limits whatever it is
    // given. A distance of 1.2346 shows as 1.235, and that is also what Read returns.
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
    // The entries have to be loaded before the port's traffic can be chosen among them.
    combo->LoadTraffic(site, false);
    combo->Choose(port.TrafficID);
    return {"Traffic", combo, [combo](TOrmPort& values) {
                values.TrafficID = combo->ChosenID();
                return ToQString(TrafficRefusal(values));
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
    // Each item belongs to the list from its construction, so nothing else has to keep or delete
    // it.
    for (const TOrmPort* port : ports)
        new QTreeWidgetItem(list, {ToQString((port->*label)()), ToQString(port->GetTrafficStr())});
    const int character = list->fontMetrics().horizontalAdvance('0');
    // Measures the texts, so the items have to be in the list by now. The widths below follow the
    // font: with digits 7 pixels wide, the first column gets 21 pixels of extra room and the list
    // is at least 560 wide.
    list->resizeColumnToContents(0);
    list->setColumnWidth(0, list->columnWidth(0) + 3 * character);
    list->setMinimumWidth(80 * character);

    auto* panel = new QWidget;
    // The layout hands both widgets to the panel, so the caller has only the panel to place.
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins({});
    layout->addWidget(NewHeading(heading));
    layout->addWidget(list);
    return panel;
}

} // namespace quorrel
