// Strict reading of JSON: whatever is not as expected throws TMalformed.
#pragma once

#include "protocol/http.h"
#include "protocol/record_store.h"

#include <simdjson.h>

#include <span>

namespace quorrel {

class TMalformed : public TRefusal {
public:
    explicit TMalformed(const std::string& reason) : TRefusal(hsBadRequest, reason) {}
};

/// A name from outside, in quotes and cut to a length that suits an error text.
std::string Quoted(std::string_view name);

/// One value of a TJsonDocument, valid as long as that is.
class TJson {
public:
    /// `name` is what error texts call it.
    TJson(simdjson::dom::element element, std::string_view name) : FElement(element), FName(name) {}

    bool Boolean() const { return As<bool>("true or false"); }
    std::int64_t Integer() const { return As<std::int64_t>("an integer"); }
    std::uint8_t Ordinal() const;
    double Real() const { return As<double>("a number"); }
    std::string_view Text() const { return As<std::string_view>("a text"); }
    /// Anything but an array or an object. True and false are 1 and 0.
    TValue Value() const;

    std::size_t Size() const { return As<simdjson::dom::array>("an array").size(); }
    std::optional<TJson> Find(std::string_view member) const;
    TJson operator[](std::string_view member) const;
    /// Refuses an object that has any other member.
    void AllowOnly(std::span<const std::string_view> members) const;
    void AllowOnly(std::initializer_list<std::string_view> members) const { AllowOnly(std::span(members)); }

    template <std::invocable<TJson> TVisit>
    void ForEachItem(TVisit visit) const
    {
        for (const simdjson::dom::element item : As<simdjson::dom::array>("an array"))
            visit(TJson(item, FName));
    }

    template <std::invocable<std::string_view, TJson> TVisit>
    void ForEachMember(TVisit visit) const
    {
        for (const auto [name, value] : As<simdjson::dom::object>("an object"))
            visit(name, TJson(value, name));
    }

private:
    template <class T>
    T As(std::string_view expected) const
    {
        T value{};
        if (FElement.get(value) != simdjson::SUCCESS)
            Refuse(expected);
        return value;
    }
    [[noreturn]] void Refuse(std::string_view expected) const;

    simdjson::dom::element FElement;
    std::string_view FName;
};

class TJsonDocument {
public:
    /// Refuses text that is not JSON, not UTF-8, or nested far deeper than any of our forms. Small values cost many
    /// times their text once they are read, so more than `maxValues` are refused beforehand, with hsTooLarge.
    explicit TJsonDocument(std::string_view text, std::size_t maxValues = SIZE_MAX);
    TJsonDocument(const TJsonDocument&) = delete;
    TJsonDocument& operator=(const TJsonDocument&) = delete;

    TJson Root() const { return {FDocument.root(), "body"}; }

private:
    simdjson::dom::document FDocument;
};

} // namespace quorrel
