/*
 * Describes each record class as a table: a name and columns, each with a function that finds its
 * member in a row. Column derives type and accessor from a member pointer, Audited appends the
 * columns that come from TOrm, and each Table() builds its description on the first call and
 * returns that same object from then on. Lookups therefore hand out plain pointers into these
 * static tables. WritableColumns selects what a request may write, and TColumn::Get reads one cell
 * through Field.
 */
#include "model/tables.h"

#include "model/text.h"

#include <stdexcept>

namespace quorrel {
namespace {

// The downcast is unchecked, so a row of another class is undefined behaviour. For the members of
// TOrm itself the cast changes nothing, which lets Audited use Column too.
template <class TRecord, class TMember>
auto& MemberOf(TOrm& row, TMember TRecord::*member)
{
    return static_cast<TRecord&>(row).*member;
}

// Member is a template argument, not a parameter, so that the lambda below needs no capture and
// converts to the plain function pointer in TColumn::Field.
template <auto Member>
TColumn Column(std::string_view name, bool serverOwned = false)
{
    using TMember = std::remove_reference_t<decltype(MemberOf(std::declval<TOrm&>(), Member))>;
    // Route gives ctEnum, Distance ctReal and SiteID ctInteger. A member of a type such as float
    // would fall through to ctInteger here, but then fail to compile in the lambda, as TField has
    // no pointer for it.
    const TColumnType type = std::is_enum_v<TMember>                ? ctEnum
                             : std::is_same_v<TMember, std::string> ? ctText
                             : std::is_same_v<TMember, double>      ? ctReal
                                                                    : ctInteger;
    const auto field = [](TOrm& row) -> TField {
        // TField reaches an enumeration through its std::uint8_t alternative; an underlying type
        // of int would not compile.
        if constexpr (std::is_enum_v<TMember>)
            return reinterpret_cast<std::underlying_type_t<TMember>*>(&MemberOf(row, Member));
        else
            return &MemberOf(row, Member);
    };
    return {name, type, field, serverOwned};
}

constexpr bool cServerOwned = true;

// The audit columns end every table in this order, which is part of the stored order. Only the two
// times are server-owned, so WritableColumns can return CreatedBy and EditedBy.
TTable Audited(std::string_view name, std::vector<TColumn> columns)
{
    columns.push_back(Column<&TOrm::CreatedOn>("CreatedOn", cServerOwned));
    columns.push_back(Column<&TOrm::CreatedBy>("CreatedBy"));
    columns.push_back(Column<&TOrm::EditedOn>("EditedOn", cServerOwned));
    columns.push_back(Column<&TOrm::EditedBy>("EditedBy"));
    return {name, std::move(columns)};
}

} // namespace

// clang-format off
const TTable& TOrmUsers::Table()
{
    // UPass can be found by name, yet WritableColumns drops it even from a list that names it.
    static const TTable table = Audited("Users", {
        Column<&TOrmUsers::UName>("UName"),
        Column<&TOrmUsers::UFullName>("UFullName"),
        Column<&TOrmUsers::UPass>("UPass", cServerOwned),
        Column<&TOrmUsers::URole>("URole"),
        Column<&TOrmUsers::LatestRevision>("LatestRevision"),
        Column<&TOrmUsers::LoginCount>("LoginCount"),
        Column<&TOrmUsers::Notes>("Notes"),
    });
    return table;
}

const TTable& TOrmSite::Table()
{
    static const TTable table = Audited("Site", {
        Column<&TOrmSite::SiteSTAC>("SiteSTAC"),
        Column<&TOrmSite::SiteName>("SiteName"),
        Column<&TOrmSite::Notes>("Notes"),
    });
    return table;
}

const TTable& TOrmTraffic::Table()
{
    // PatchCount gets no column, as it is counted rather than stored.
    static const TTable table = Audited("Traffic", {
        Column<&TOrmTraffic::SiteID>("SiteID"),
        Column<&TOrmTraffic::TrafficName>("TrafficName"),
        Column<&TOrmTraffic::CircuitName>("CircuitName"),
        Column<&TOrmTraffic::Notes>("Notes"),
    });
    return table;
}

const TTable& TOrmNode::Table()
{
    static const TTable table = Audited("Node", {
        Column<&TOrmNode::SiteID>("SiteID"),
        Column<&TOrmNode::Node>("Node"),
        Column<&TOrmNode::NodeType>("NodeType"),
        Column<&TOrmNode::NodeNo>("NodeNo"),
        Column<&TOrmNode::NumPorts>("NumPorts"),
        Column<&TOrmNode::Route>("Route"),
        Column<&TOrmNode::StacA>("StacA"),
        Column<&TOrmNode::StacB>("StacB"),
        Column<&TOrmNode::NodeName>("NodeName"),
        Column<&TOrmNode::Notes>("Notes"),
    });
    return table;
}

const TTable& TOrmPort::Table()
{
    // PatchedToID and TrafficID are columns; the pointers ToPort and Traffic that go with them are
    // not, so a row read column by column still needs its links set.
    static const TTable table = Audited("Port", {
        Column<&TOrmPort::SiteID>("SiteID"),
        Column<&TOrmPort::NodeID>("NodeID"),
        Column<&TOrmPort::PortType>("PortType"),
        Column<&TOrmPort::PortNo>("PortNo"),
        Column<&TOrmPort::TermType>("TermType"),
        Column<&TOrmPort::Rack>("Rack"),
        Column<&TOrmPort::SB>("SB"),
        Column<&TOrmPort::ShelfType>("ShelfType"),
        Column<&TOrmPort::SubShelf>("SubShelf"),
        Column<&TOrmPort::CDFVR>("CDFVR"),
        Column<&TOrmPort::PortPos>("PortPos"),
        Column<&TOrmPort::PortDir>("PortDir"),
        Column<&TOrmPort::RSST>("RSST"),
        Column<&TOrmPort::Distance>("Distance"),
        Column<&TOrmPort::CustPort>("CustPort"),
        Column<&TOrmPort::PatchedToID>("PatchedToID"),
        Column<&TOrmPort::TrafficID>("TrafficID"),
        Column<&TOrmPort::Notes>("Notes"),
    });
    return table;
}

const TTable& TOrmSlacks::Table()
{
    static const TTable table = Audited("Slacks", {
        Column<&TOrmSlacks::SiteID>("SiteID"),
        Column<&TOrmSlacks::Rack>("Rack"),
        Column<&TOrmSlacks::Shelf>("Shelf"),
        Column<&TOrmSlacks::Notes>("Notes"),
    });
    return table;
}
// clang-format on

TValue TColumn::Get(const TOrm& row) const
{
    // Integers and ordinals both widen to std::int64_t, so an enumeration with ordinal 2 reads as
    // the integer 2. The empty alternative does not occur here.
    const auto read = []<class T>(T* member) -> TValue {
        if constexpr (std::is_integral_v<T>)
            return std::int64_t{*member};
        else
            return *member;
    };
    return std::visit(read, Field(const_cast<TOrm&>(row))); // The member is only read.
}

// The match is exact, including letter case. The pointer stays valid as long as Columns is
// unchanged.
const TColumn* TTable::FindColumn(std::string_view name) const
{
    const auto found = std::ranges::find(Columns, name, &TColumn::Name);
    return found == Columns.end() ? nullptr : &*found;
}

// Keeps the order and the repeats of the list. Split drops empty pieces, so "Rack,,EditedBy"
// works, and "," selects no column at all rather than all of them. Blanks are not trimmed: "Rack,
// EditedBy" throws because of " EditedBy". So does "ID", which is no column.
std::vector<const TColumn*> TTable::WritableColumns(std::string_view names) const
{
    std::vector<const TColumn*> columns;
    if (names.empty()) {
        for (const TColumn& column : Columns)
            columns.push_back(&column);
    }
    for (const std::string_view name : Split(names, ",")) {
        columns.push_back(FindColumn(name));
        if (!columns.back())
            throw std::invalid_argument(std::string(Name) + " has no column " + std::string(name));
    }
    // Filtering comes after the lookup, so a server-owned name is dropped without an error, and a
    // list of just "UPass" gives an empty result.
    std::erase_if(columns, [](const TColumn* column) { return column->ServerOwned; });
    return columns;
}

const TTable* TOrmModel::FindTable(std::string_view name) const
{
    const auto found = std::ranges::find(Tables, name, &TTable::Name);
    return found == Tables.end() ? nullptr : *found;
}

// The model only points to the static tables, so copies are cheap and a table from FindTable
// outlives the model.
TOrmModel CreateQuorrelModel()
{
    return {"root",
            {&TOrmUsers::Table(), &TOrmSite::Table(), &TOrmTraffic::Table(), &TOrmNode::Table(), &TOrmPort::Table(),
             &TOrmSlacks::Table()}};
}

} // namespace quorrel
