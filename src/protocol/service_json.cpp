/*
 * Describes each service record as a list of JSON names with pointers to its members, so that one
 * pair of routines can write and read them all. The pointers lead into the record itself, so a
 * list must not outlive its record. Writing follows the order of the list, whereas reading looks
 * each name up.
 */
#include "protocol/service_json.h"

namespace quorrel {
namespace {

// Lets an enum member travel as its ordinal. The returned pointer converts only when the enum is
// stored as std::uint8_t, so an enum of another width fails to compile here.
template <class TEnum>
std::uint8_t* OrdinalOf(TEnum& member)
{
    return reinterpret_cast<std::underlying_type_t<TEnum>*>(&member);
}

TNamedFields Audited(auto& record, TNamedFields fields)
{
    fields.push_back({"CreatedOn", &record.CreatedOn});
    fields.push_back({"CreatedBy", &record.CreatedBy});
    fields.push_back({"EditedOn", &record.EditedOn});
    fields.push_back({"EditedBy", &record.EditedBy});
    return fields;
}

// Shared by TSite and TOrmSite, which keeps their JSON forms identical.
TNamedFields SiteFields(auto& site)
{
    return Audited(
        site, {{"ID", &site.ID}, {"SiteSTAC", &site.SiteSTAC}, {"SiteName", &site.SiteName}, {"Notes", &site.Notes}});
}

} // namespace

TNamedFields FieldsOf(TSite& site)
{
    return SiteFields(site);
}

TNamedFields FieldsOf(TOrmSite& site)
{
    return SiteFields(site);
}

TNamedFields FieldsOf(TSiteSelect& site)
{
    return {{"ID", &site.ID}, {"SiteSTAC", &site.SiteSTAC}, {"SiteName", &site.SiteName}};
}

TNamedFields FieldsOf(TNode& node)
{
    return Audited(node, {{"ID", &node.ID},
                          {"SiteID", &node.SiteID},
                          {"NodeStr", &node.NodeStr},
                          {"NodeType", &node.NodeType},
                          {"NodeNo", &node.NodeNo},
                          {"NumPorts", &node.NumPorts},
                          {"Route", OrdinalOf(node.Route)},
                          {"StacA", &node.StacA},
                          {"StacB", &node.StacB},
                          {"NodeName", &node.NodeName},
                          {"Notes", &node.Notes},
                          {"Node", OrdinalOf(node.Node)}});
}

TNamedFields FieldsOf(TTraffic& traffic)
{
    return Audited(traffic, {{"ID", &traffic.ID},
                             {"SiteID", &traffic.SiteID},
                             {"TrafficName", &traffic.TrafficName},
                             {"CircuitName", &traffic.CircuitName},
                             {"Notes", &traffic.Notes}});
}

TNamedFields FieldsOf(TCustomAnswer& answer)
{
    return {{"Status", &answer.Status}, {"Header", &answer.Header}, {"Content", &answer.Content}};
}

void WriteFields(TJsonWriter& json, const TNamedFields& fields)
{
    json.BeginObject();
    // The type of the member pointer selects the WriteJson instance, and Key returns the writer,
    // so the value follows its name directly.
    for (const TNamedField& field : fields)
        std::visit([&](const auto* member) { WriteJson(json.Key(field.Name), *member); }, field.Member);
    json.EndObject();
}

void ReadFields(const TJson& json, const TNamedFields& fields)
{
    json.ForEachMember([&fields](std::string_view name, const TJson& value) {
        // Names must match exactly, including case. When an unknown one throws, members read
        // before it have already been stored, so the record may be left half filled.
        const auto field = std::ranges::find(fields, name, &TNamedField::Name);
        if (field == fields.end())
            throw TMalformed("Unknown field " + Quoted(name));
        std::visit([&value](auto* member) { ReadJson(value, *member); }, field->Member);
    });
}

} // namespace quorrel
