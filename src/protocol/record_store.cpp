/*
 * Reads a result cell as whichever type the caller asks for: Real falls back on Integer, and
 * Integer on the parsed text, while a column past the end throws std::out_of_range.
 */
#include "protocol/record_store.h"

#include "model/text.h"

#include <fmt/format.h>

#include <cmath>

namespace quorrel {

std::int64_t TResultRow::Integer(std::size_t column) const
{
    const TValue& cell = Cells.at(column);
    if (const auto* integer = std::get_if<std::int64_t>(&cell))
        return *integer;
    // Cuts toward zero: 2.9 gives 2 and -2.9 gives -2.
    if (const auto* real = std::get_if<double>(&cell))
        return std::llround(std::trunc(*real));
    // NULL comes through here as empty text and ends as 0.
    return ParseInteger(Text(column)).value_or(0);
}

double TResultRow::Real(std::size_t column) const
{
    const auto* real = std::get_if<double>(&Cells.at(column));
    return real ? *real : static_cast<double>(Integer(column));
}

std::string TResultRow::Text(std::size_t column) const
{
    const auto text = []<class T>(const T& cell) -> std::string {
        if constexpr (std::is_same_v<T, std::monostate>)
            return {};
        else
            return fmt::to_string(cell);
    };
    return std::visit(text, Cells.at(column));
}

} // namespace quorrel
