/*
 * Writes JSON into FBuffer, of which the first FSize bytes are in use. Each finished value is
 * followed by a comma, which Close drops before its bracket, Key turns into a colon and Take cuts
 * off, so callers handle no separators. Room provides space before a write, and the writer then
 * advances FSize. Callers must pair Open with Close and put a Key before each member's value.
 */
#include "protocol/json_writer.h"

#include "protocol/http.h"
#include "protocol/record_store.h"

#include <fmt/format.h>
#include <simdjson.h>

#include <charconv>
#include <cmath>
#include <utility>

namespace quorrel {
namespace {

// A std::int64_t takes up to 20 characters and a double up to 24, which leaves space for ".0" and
// the comma.
constexpr std::size_t cNumberRoom = 32;

bool IsPlain(unsigned char c)
{
    return c >= ' ' && c < 0x80 && c != '"' && c != '\\';
}

/// The length of the UTF-8 sequence that opens the text; 0 when it is not a valid one.
std::size_t SequenceLength(std::string_view text)
{
    // The lead byte only suggests a length. A stray 0x80 suggests 2 and then fails validation.
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    return length <= text.size() && simdjson::validate_utf8(text.data(), length) ? length : 0;
}

} // namespace

void TJsonWriter::Grow(std::size_t size)
{
    if (size > FMaxSize)
        throw TRefusal(hsBadRequest, "The result is too large");
    // Touching fresh memory is what costs. So a long text gets address space in one go and is rarely moved, but the
    // part in use grows in small steps.
    constexpr std::size_t cStep = 64 << 10;
    constexpr std::size_t cLongText = 32 << 20;
    // SIZE_MAX means no limit, and adding cStep to it would overflow. The extra step covers the
    // slack that the resize below adds.
    if (size + cStep > cLongText && FMaxSize != SIZE_MAX)
        FBuffer.reserve(FMaxSize + cStep); // Each move would hold the text twice.
    else if (size > 4 * cStep)
        FBuffer.reserve(cLongText);
    // Size 100 gives 456 bytes; from just under 64 KiB on, the slack stays at 64 KiB.
    FBuffer.resize(size + std::min(size + 256, cStep));
}

// The pointer holds until the next call, as Grow may move the buffer. FSize stays as it is.
inline char* TJsonWriter::Room(std::size_t size)
{
    if (FBuffer.size() - FSize < size) [[unlikely]]
        Grow(FSize + size);
    return FBuffer.data() + FSize;
}

// The caller must have left room for the comma.
TJsonWriter& TJsonWriter::EndValue(char* end)
{
    *end++ = ',';
    FSize = end - FBuffer.data();
    return *this;
}

void TJsonWriter::Append(std::string_view text)
{
    std::ranges::copy(text, Room(text.size()));
    FSize += text.size();
}

TJsonWriter& TJsonWriter::Literal(std::string_view text)
{
    Append(text);
    return EndValue(Room(1));
}

TJsonWriter& TJsonWriter::Open(char bracket)
{
    *Room(1) = bracket;
    ++FSize;
    return *this;
}

TJsonWriter& TJsonWriter::Close(char bracket)
{
    // "[1,2," becomes "[1,2],". In an empty array the last byte is the opening bracket and stays.
    if (FBuffer[FSize - 1] == ',')
        --FSize;
    return Literal({&bracket, 1});
}

TJsonWriter& TJsonWriter::Key(std::string_view name)
{
    Text(name);
    FBuffer[FSize - 1] = ':';
    return *this;
}

TJsonWriter& TJsonWriter::Integer(std::int64_t value)
{
    char* start = Room(cNumberRoom);
    return EndValue(std::to_chars(start, start + cNumberRoom, value).ptr);
}

TJsonWriter& TJsonWriter::Real(double value)
{
    // JSON has no NaN or infinity.
    if (!std::isfinite(value))
        return Null();
    char* start = Room(cNumberRoom);
    char* end = fmt::format_to(start, "{}", value);
    // 2.0 prints as "2"; with ".0" added, TJson::Value reads it back as a real.
    if (std::none_of(start, end, [](char c) { return c == '.' || c == 'e'; }))
        end = std::copy_n(".0", 2, end);
    return EndValue(end);
}

TJsonWriter& TJsonWriter::Text(std::string_view value)
{
    // Two quotes and the comma.
    char* end = Room(value.size() + 3);
    *end++ = '"';
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (!IsPlain(value[i])) {
            // Commits the plain part copied so far. AppendEscaped may move the buffer, so `end` is
            // not used after it.
            FSize = end - FBuffer.data();
            AppendEscaped(value.substr(i));
            return Literal("\"");
        }
        *end++ = value[i];
    }
    *end++ = '"';
    return EndValue(end);
}

void TJsonWriter::AppendEscaped(std::string_view text)
{
    while (!text.empty()) {
        const auto c = static_cast<unsigned char>(text.front());
        const std::size_t verbatim =
            c >= 0x80 ? SequenceLength(text) : std::ranges::find_if_not(text, IsPlain) - text.begin();
        if (verbatim > 0)
            Append(text.substr(0, verbatim));
        else if (c >= 0x80)
            Append("\xEF\xBF\xBD");
        else if (c < ' ')
            Append(fmt::format("\\u{:04x}", c));
        else
            Append(c == '"' ? "\\\"" : "\\\\");
        text.remove_prefix(std::max<std::size_t>(verbatim, 1));
    }
}

TJsonWriter& TJsonWriter::Value(const TValue& value)
{
    if (const auto* integer = std::get_if<std::int64_t>(&value))
        return Integer(*integer);
    if (const auto* real = std::get_if<double>(&value))
        return Real(*real);
    const auto* text = std::get_if<std::string>(&value);
    return text ? Text(*text) : Null();
}

std::string TJsonWriter::Take()
{
    // Drops the last value's comma; a writer without output gives an empty string. The writer can
    // then be used again.
    FBuffer.resize(FSize > 0 ? FSize - 1 : 0);
    FSize = 0;
    return std::exchange(FBuffer, {});
}

} // namespace quorrel
