/*
 * Parses a text into a simdjson document and reads it through TJson, a light view of one element
 * and its name. Wrong types, missing members and bad syntax throw TMalformed; too many values
 * throw TRefusal with hsTooLarge.
 */
#include "protocol/json_reader.h"

#include <fmt/format.h>

namespace quorrel {
namespace {

/// Needs no memory. An empty array or object counts as two.
std::size_t CountValues(std::string_view text)
{
    // One for the outermost value, then one for each comma or opening bracket outside texts: [1,2]
    // gives 3.
    std::size_t values = 1;
    bool inText = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"')
            inText = !inText;
        else if (inText && c == '\\')
            ++i;
        else if (!inText && (c == ',' || c == '[' || c == '{'))
            ++values;
    }
    return values;
}

} // namespace

std::string Quoted(std::string_view name)
{
    return fmt::format("\"{}\"", name.substr(0, 80));
}

void TJson::Refuse(std::string_view expected) const
{
    throw TMalformed(fmt::format("Expected {} in {}", expected, Quoted(FName)));
}

std::uint8_t TJson::Ordinal() const
{
    const std::int64_t value = Integer();
    if (value < 0 || value > 255)
        Refuse("an ordinal from 0 to 255");
    return static_cast<std::uint8_t>(value);
}

TValue TJson::Value() const
{
    if (FElement.is_null())
        return {};
    if (FElement.is_bool())
        return std::int64_t{Boolean()};
    // Must precede is_number, which holds for integers too. 5 stays an integer; 5.0 and integers
    // beyond std::int64_t become double.
    if (FElement.is_int64())
        return Integer();
    if (FElement.is_number())
        return Real();
    return std::string(As<std::string_view>("a number, a text or null"));
}

std::optional<TJson> TJson::Find(std::string_view member) const
{
    // The first of duplicate names wins. A value that is no object throws instead of giving
    // nullopt.
    for (const auto [name, value] : As<simdjson::dom::object>("an object")) {
        if (name == member)
            return TJson(value, name);
    }
    return std::nullopt;
}

TJson TJson::operator[](std::string_view member) const
{
    if (const auto found = Find(member))
        return *found;
    throw TMalformed(Quoted(member) + " is missing");
}

void TJson::AllowOnly(std::span<const std::string_view> members) const
{
    ForEachMember([members](std::string_view name, const TJson&) {
        if (std::ranges::find(members, name) == members.end())
            throw TMalformed("Unknown member " + Quoted(name));
    });
}

TJsonDocument::TJsonDocument(std::string_view text, std::size_t maxValues)
{
    // The count exceeds the length by at most one, so a text shorter than maxValues cannot break
    // the limit and skips the scan.
    if (text.size() >= maxValues && CountValues(text) > maxValues)
        throw TRefusal(hsTooLarge, fmt::format("The request holds more than {} values", maxValues));

    constexpr std::size_t cMaxDepth = 16;
    simdjson::dom::parser parser;
    // Allocating by hand is what sets the depth limit.
    auto error = parser.allocate(std::max(text.size(), simdjson::dom::MINIMAL_DOCUMENT_CAPACITY), cMaxDepth);
    if (!error)
        error =
            text.empty() ? simdjson::EMPTY : parser.parse_into_document(FDocument, text.data(), text.size()).error();
    // Lack of memory must not be reported as a malformed request.
    if (error == simdjson::MEMALLOC)
        throw std::bad_alloc();
    if (error)
        throw TMalformed(fmt::format("Malformed JSON: {}", simdjson::error_message(error)));
}

} // namespace quorrel
