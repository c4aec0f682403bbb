// The tables that all sheets of an Excel 5 or Excel 97 workbook share: styles with their fonts and colours, and texts.
#pragma once

#include "sheets/formats/biff.h"
#include "sheets/formats/catalog.h"

#include <unordered_map>

namespace quorrel {

enum class TBiffVersion { Biff5, Biff8 };

/// The name of a font or a sheet.
void WriteShortText(TRecordStream& out, std::string_view text, TBiffVersion version);

class TStyleTable {
public:
    /// The format reserves the styles before this one.
    static constexpr int cDefaultStyle = 15;

    TStyleTable() { FStyles.IndexOf(TBiffStyle()); }

    int IndexOf(const TBiffStyle& style) { return cDefaultStyle + FStyles.IndexOf(style); }
    void Write(TRecordStream& out, TBiffVersion version) const;

private:
    TCatalog<TBiffStyle> FStyles;
};

/// Excel 97 keeps each text once. The table borrows them.
class TTextTable {
public:
    std::uint32_t IndexOf(std::string_view text);
    void Write(TRecordStream& out) const;

private:
    std::unordered_map<std::string_view, std::uint32_t> FIndexes;
    std::vector<std::string_view> FTexts;
    std::uint32_t FUses = 0;
};

/// The most bytes that the fields of one record may take.
constexpr std::size_t MaxRecordSize(TBiffVersion version)
{
    return version == TBiffVersion::Biff8 ? 8224 : 2080;
}

} // namespace quorrel
