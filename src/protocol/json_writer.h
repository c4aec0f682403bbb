// Writes JSON straight to text, with no tree in between. The commas look after themselves.
#pragma once

#include "model/tables.h"

namespace quorrel {

class TJsonWriter {
public:
    /// Writing more than `maxSize` bytes throws TRefusal.
    explicit TJsonWriter(std::size_t maxSize = SIZE_MAX) : FMaxSize(maxSize) {}

    TJsonWriter& BeginObject() { return Open('{'); }
    TJsonWriter& EndObject() { return Close('}'); }
    TJsonWriter& BeginArray() { return Open('['); }
    TJsonWriter& EndArray() { return Close(']'); }
    TJsonWriter& Key(std::string_view name);

    TJsonWriter& Null() { return Literal("null"); }
    TJsonWriter& Boolean(bool value) { return Literal(value ? "true" : "false"); }
    TJsonWriter& Integer(std::int64_t value);
    /// Always with a point or an exponent, so that it reads back as a real. Null when it is not finite.
    TJsonWriter& Real(double value);
    /// A byte that is not UTF-8 becomes U+FFFD.
    TJsonWriter& Text(std::string_view value);
    TJsonWriter& Value(const TValue& value);

    /// The finished text. The writer is empty afterwards.
    std::string Take();

private:
    TJsonWriter& Open(char bracket);
    TJsonWriter& Close(char bracket);
    TJsonWriter& Literal(std::string_view text);
    void Append(std::string_view text);
    void AppendEscaped(std::string_view text);
    void Grow(std::size_t size);
    char* Room(std::size_t size);
    TJsonWriter& EndValue(char* end);

    /// Only the first FSize bytes count. Every value is followed by a comma, which a closing bracket takes back.
    std::string FBuffer;
    std::size_t FSize = 0;
    std::size_t FMaxSize;
};

} // namespace quorrel
