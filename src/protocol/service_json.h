// The JSON forms of the services' arguments and results.
#pragma once

#include "protocol/json_reader.h"
#include "protocol/json_writer.h"
#include "protocol/services.h"

namespace quorrel {

// Ties a JSON name to the member that holds its value. It owns neither, so both must outlive it.
struct TNamedField {
    std::string_view Name;
    // The pointer's type decides the JSON form. A std::uint8_t stands for an enum's ordinal and is
    // read with Ordinal, not Integer.
    std::variant<std::int64_t*, int*, std::string*, std::uint8_t*> Member;
};
using TNamedFields = std::vector<TNamedField>;

TNamedFields FieldsOf(TSite& site);
TNamedFields FieldsOf(TSiteSelect& site);
TNamedFields FieldsOf(TOrmSite& site);
TNamedFields FieldsOf(TNode& node);
TNamedFields FieldsOf(TTraffic& traffic);
TNamedFields FieldsOf(TCustomAnswer& answer);

void WriteFields(TJsonWriter& json, const TNamedFields& fields);
/// A field that the object leaves out keeps its value.
void ReadFields(const TJson& json, const TNamedFields& fields);

// Chooses the form at compile time and recurses: a TSiteArray takes the range branch, each TSite
// the last one, and WriteFields comes back here for each member.
template <class T>
void WriteJson(TJsonWriter& json, const T& value)
{
    // Must precede the integral test, which bool also passes.
    if constexpr (std::is_same_v<T, bool>) {
        json.Boolean(value);
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        json.Integer(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        // Must precede the range test, or text would become an array of character codes.
        json.Text(value);
    } else if constexpr (std::ranges::range<T>) {
        json.BeginArray();
        for (const auto& item : value)
            WriteJson(json, item);
        json.EndArray();
    } else {
        WriteFields(json, FieldsOf(const_cast<T&>(value))); // The fields are only read.
    }
}

template <class T>
void ReadJson(const TJson& json, T& value)
{
    if constexpr (std::is_same_v<T, bool>) {
        value = json.Boolean();
    } else if constexpr (std::is_enum_v<T> || std::is_same_v<T, std::uint8_t>) {
        value = static_cast<T>(json.Ordinal());
    } else if constexpr (std::is_integral_v<T>) {
        value = static_cast<T>(json.Integer());
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = json.Text();
    } else if constexpr (std::ranges::range<T>) {
        // A list is replaced as a whole, unlike an object, whose absent fields keep their values.
        value.clear();
        json.ForEachItem([&value](const TJson& item) { ReadJson(item, value.emplace_back()); });
    } else {
        ReadFields(json, FieldsOf(value));
    }
}

} // namespace quorrel
