// The enumerations stored in the records, their display texts, and the fixed choice lists.
// The ordinals are part of the stored format, and queries compare them as numbers.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <string_view>

namespace quorrel {

using TTexts = std::span<const std::string_view>;

enum TEnumNode : std::uint8_t { enOSP, enIFC, enSYS };
inline constexpr auto cEnumNode = std::to_array<std::string_view>({"OSP", "IFC", "SYS"});

enum TNodeRoute : std::uint8_t { nrA, nrB, nrAB };
inline constexpr auto cNodeRoute = std::to_array<std::string_view>({"A", "B", "A-B"});

enum TPortType : std::uint8_t { ptOSP, ptIFC_OSP, ptIFC_EQU, ptSYS };
inline constexpr auto cPortType = std::to_array<std::string_view>({"OSP", "IFC OSP", "IFC EQU", "SYS"});

enum TPortDir : std::uint8_t { pdPAS, pdTXO, pdRXI };
inline constexpr auto cPortDir = std::to_array<std::string_view>({"PAS", "TXO", "RXI"});

enum TShelfType : std::uint8_t {
    st3M,
    stFACT,
    stFOMS,
    stMFPS,
    stBlock,
    stODF,
    stBreakout,
    stOFTP_3F,
    stOFTP_4F,
    stSystem,
    stSlack,
};
inline constexpr auto cShelfType = std::to_array<std::string_view>(
    {"3M", "FACT", "FOMS", "MFPS", "Block", "ODF", "Breakout", "OFTP 3F", "OFTP 4F", "System", "Slack"});

enum TTermType : std::uint8_t {
    omLCPC,
    omFCPC,
    omSCPC,
    omSTPC,
    omLCAPC,
    omFCAPC,
    omSCAPC,
    omSTAPC,
    omDIN,
    omE2000,
    omLX5,
};
inline constexpr auto cTermType = std::to_array<std::string_view>(
    {"LC/PC", "FC/PC", "SC/PC", "ST/PC", "LC/APC", "FC/APC", "SC/APC", "ST/APC", "DIN", "E2000", "LX.5"});

/// Which nodes the node service lists.
enum TFetchNodes : std::uint8_t { fnOSP, fnISP, fnSYS, fnAll = 20 };

using TShelfTypeSet = std::set<TShelfType>;
inline const TShelfTypeSet sOSPShelves = {st3M, stFACT, stFOMS, stMFPS, stBlock, stODF};
inline const TShelfTypeSet sIFCShelves = {st3M,  stFACT,     stFOMS,    stMFPS,   stBlock,
                                          stODF, stBreakout, stOFTP_3F, stOFTP_4F};

inline constexpr auto cNodeFibres =
    std::to_array<std::string_view>({"4", "6", "12", "24", "48", "72", "96", "120", "144"});
inline constexpr auto cOSPFibres = cNodeFibres;
inline constexpr auto cOSPTypes = std::to_array<std::string_view>({"OFSO", "OFSU"});
inline constexpr auto cOSPShelfType = std::to_array<std::string_view>({"3M", "FACT", "MFPS", "Block", "ODF"});
inline constexpr auto cOSPPositions = std::to_array<std::string_view>({"12", "24", "48", "144"});
inline constexpr auto cIFCShelfType =
    std::to_array<std::string_view>({"3M", "FACT", "FOMS", "MFPS", "Block", "ODF", "Breakout", "OFTP 3F", "OFTP 4F"});

/// What an enumeration holds after it was given a text outside its table.
inline constexpr std::uint8_t cNoMember = 255;

/// The display text of a member; empty for a value outside the table.
inline std::string EnumToStr(TTexts table, std::uint8_t value)
{
    return value < table.size() ? std::string(table[value]) : std::string();
}

/// The member with exactly this display text, or cNoMember.
template <class TEnum>
TEnum StrToEnum(TTexts table, std::string_view text)
{
    const auto found = std::ranges::find(table, text);
    return static_cast<TEnum>(found == table.end() ? cNoMember : found - table.begin());
}

TTermType StrToTermType(std::string_view text);
TShelfType StrToShelfType(std::string_view text);

/// The ordinals in ascending order, as the inside of an SQL list: "0,1,2".
std::string ShelfTypeSetStr(const TShelfTypeSet& set);

} // namespace quorrel
