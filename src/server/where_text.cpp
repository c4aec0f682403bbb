#include "server/where_text.h"

#include "model/text.h"
#include "protocol/http.h"
#include "protocol/record_store.h"

#include <fmt/format.h>

namespace quorrel {
namespace {

constexpr auto npos = std::string_view::npos;

bool IsWordCharacter(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

/// The length of the word, quoted text, comment or single character that opens the text.
std::size_t TokenLength(std::string_view text)
{
    // A doubled quote reads as two texts side by side, which comes to the same here.
    constexpr std::pair<std::string_view, std::string_view> cDelimiters[] = {{"'", "'"}, {"\"", "\""}, {"`", "`"},
                                                                             {"[", "]"}, {"--", "\n"}, {"/*", "*/"}};
    for (const auto& [open, close] : cDelimiters) {
        if (text.starts_with(open)) {
            const std::size_t end = text.find(close, open.size());
            return end == npos ? text.size() : end + close.size();
        }
    }
    return std::max<std::size_t>(1, std::ranges::find_if_not(text, IsWordCharacter) - text.begin());
}

/// Takes the next token that is neither blank nor comment off the text; empty at the end.
std::string_view NextToken(std::string_view& text)
{
    while (!text.empty()) {
        const std::string_view token = text.substr(0, TokenLength(text));
        text.remove_prefix(token.size());
        if (token.find_first_not_of(" \t\n\f\r") != npos && !token.starts_with("--") && !token.starts_with("/*"))
            return token;
    }
    return {};
}

void CheckToken(std::string_view token, std::string_view previous)
{
    // "IN Users" is short for "IN (SELECT * FROM Users)".
    if (token == "SELECT" || token == "VALUES" || (previous == "IN" && token != "("))
        throw TRefusal(hsBadRequest, "A where text must not hold a second SELECT");
    // SQLite splits named parameters and non-ASCII names by rules of its own, behind which a SELECT could hide.
    if (token.find_first_of("$@:#;") == 0 || static_cast<unsigned char>(token[0]) >= 0x80)
        throw TRefusal(hsBadRequest, "A where text holds a character that belongs in quotes");
}

/// Offsets into a where text.
struct TClauses {
    std::size_t Start = npos; ///< Of the first token.
    std::size_t Order = npos;
    std::size_t Limit = npos;
    std::size_t End = 0; ///< Of the last token before the limit.
};

TClauses FindClauses(const std::string& upperCased)
{
    TClauses clauses;
    int depth = 0;
    std::string_view rest = upperCased;
    for (std::string_view previous, token; !(token = NextToken(rest)).empty(); previous = token) {
        CheckToken(token, previous);
        const std::size_t offset = token.data() - upperCased.data();
        depth += (token == "(") - (token == ")");
        clauses.Start = std::min(clauses.Start, offset);
        if (depth == 0 && token == "ORDER")
            clauses.Order = offset;
        if (depth == 0 && token == "LIMIT")
            clauses.Limit = offset;
        if (clauses.Limit == npos)
            clauses.End = offset + token.size();
    }
    return clauses;
}

} // namespace

std::string ListSql(const TTable& table, std::string_view where)
{
    std::string columns = "ID";
    for (const TColumn& column : table.Columns)
        columns += fmt::format(", {}", column.Name == "UPass" ? "''" : column.Name);

    const TClauses clauses = FindClauses(UpperCase(std::string(where)));
    const bool hasCondition = clauses.Start < std::min(clauses.Order, clauses.Limit);
    return fmt::format("SELECT {} FROM {} {}{}{} ID {}", columns, table.Name, hasCondition ? "WHERE " : "",
                       where.substr(0, clauses.End), clauses.Order == npos ? " ORDER BY" : ",",
                       where.substr(std::min(clauses.Limit, where.size())));
}

} // namespace quorrel
