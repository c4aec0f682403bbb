// What a cell holds, and how it looks.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace quorrel {

/// Laid out 0xBBGGRR: the low byte is red.
using TCellColor = std::uint32_t;
inline constexpr TCellColor cNoFill = 0xFFFFFFFF;

/// The same colour as 0xRRGGBB.
constexpr std::uint32_t ToRgb(TCellColor color)
{
    return (color & 0xFF) << 16 | (color & 0xFF00) | (color >> 16 & 0xFF);
}

/// All text is black, and in this font.
inline constexpr std::string_view cSheetFont = "Arial";

/// No larger than a pointer to a shared format would be, so cells hold it by value. Files share theirs.
struct TCellFormat {
    TCellColor Background = cNoFill;
    std::uint8_t FontSize = 10; ///< Points.
    bool Bold : 1 = false;
    bool Bordered : 1 = false; ///< A thin black line on all four sides.
    bool Centred : 1 = false;  ///< Both ways.
    bool WordWrap : 1 = false;

    bool HasFill() const { return Background != cNoFill; }
    bool operator==(const TCellFormat&) const = default;
};

struct TCell {
    std::variant<std::monostate, std::string, double> Value;
    TCellFormat Format;

    /// Null unless the cell holds a text of at least one character. It is UTF-8, and never a formula.
    const std::string* Text() const
    {
        const auto* text = std::get_if<std::string>(&Value);
        return text && !text->empty() ? text : nullptr;
    }
    const double* Number() const { return std::get_if<double>(&Value); }
    bool IsBlank() const { return !Text() && !Number(); }
    /// The text, or the number with a decimal point whatever the locale.
    std::string AsText() const;
};

} // namespace quorrel
