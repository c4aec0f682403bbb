/*
 * Collects the styles and texts that sheets refer to by number, and writes them as records.
 * IndexOf hands out the numbers while the sheets are being written, and Write follows once they
 * are all known. Writing the styles in turn numbers their fonts and fill colours, so the styles go
 * to a separate stream that is joined to the output after the fonts. Shared texts are stored in
 * two-byte characters and may run across several records.
 */
#include "sheets/formats/biff_globals.h"

#include "sheets/unicode.h"

#include <stdexcept>

namespace quorrel {
namespace {

enum TRecord { rcContinue = 0x3C, rcPalette = 0x92, rcStyle = 0xE0, rcTexts = 0xFC, rcNamedStyle = 0x293 };

constexpr int cTwoByteText = 1;
constexpr int cFirstColor = 8; // The number of the palette's first entry.
constexpr int cPaletteSize = 56;
// Holds only because TStyleParts enters black before any other colour.
constexpr std::uint32_t cBlack = cFirstColor;
constexpr std::uint32_t cAutomaticLine = 64;
constexpr std::uint32_t cAutomaticFill = 65;
constexpr int cDefaultFonts = 4;

/// Numbers the fonts and the fill colours that styles refer to.
class TStyleParts {
public:
    TStyleParts()
    {
        FFonts.IndexOf(TBiffFont());
        FColors.IndexOf(0x000000);
        FColors.IndexOf(0xFFFFFF);
    }

    /// The default font takes the first four numbers, and the format skips the fifth.
    int FontOf(const TCellFormat& format)
    {
        const int index = FFonts.IndexOf(TBiffFont::Of(format));
        return index == 0 ? 0 : cDefaultFonts + index;
    }

    /// The two colours of a fill pattern.
    std::uint32_t FillOf(const TCellFormat& format)
    {
        // The pattern's colour takes the low seven bits and its background the next seven. White
        // has index 1 and gives 9 | 65 << 7 = 8329, and a format without a fill gives 64 | 65 << 7
        // = 8384.
        return (format.HasFill() ? cFirstColor + FColors.IndexOf(format.Background) : cAutomaticLine) | cAutomaticFill
                                                                                                            << 7;
    }

    void WriteFonts(TRecordStream& out, TBiffVersion version) const
    {
        std::vector<TBiffFont> fonts = FFonts.Items();
        // Three more copies of the default font make index 1 the fifth record, which FontOf
        // numbers 5 because no record stands for 4.
        fonts.insert(fonts.begin(), cDefaultFonts - 1, TBiffFont());
        for (const TBiffFont& font : fonts) {
            out.Begin(rcFont).U16(Twips(font.Size)).U16(font.Bold).U16(cBlack).U16(font.Bold ? 700 : 400);
            WriteShortText(out.U16(0).U32(0), cSheetFont, version);
        }
    }

    void WritePalette(TRecordStream& out) const
    {
        // FillOf numbers colours without a limit, so an overflow shows only here. Black and white
        // take two of the 56 entries, which leaves 54 for other fills.
        if (FColors.Count() > cPaletteSize)
            throw std::runtime_error("The workbook has more colours than xls holds. Save it as xlsx instead.");
        // The count is fixed because unused entries are filled as well. Entry 55, if spare, gets
        // 3, 1 and 3 times 0x55 for red, green and blue.
        out.Begin(rcPalette).U16(cPaletteSize);
        for (const TCellColor color : FColors.Items())
            out.U32(color);
        // The rest is a spread of colours, for those who edit the file.
        for (int spare = FColors.Count(); spare < cPaletteSize; ++spare)
            out.U8((spare & 3) * 0x55).U8((spare >> 2 & 3) * 0x55).U8((spare >> 4) * 0x55).U8(0);
    }

private:
    TCatalog<TBiffFont> FFonts;
    TCatalog<TCellColor> FColors;
};

int AlignmentOf(const TBiffStyle& style)
{
    const TCellFormat& format = style.Format;
    const int horizontal = !format.Centred ? 0 : style.Across ? 6 : 2; // General, centred across cells, centred.
    const int vertical = format.Centred ? 1 : 2;                       // Centred, bottom.
    // Wrapping is bit 3, and the vertical alignment starts at bit 4. A cell centred by itself with
    // wrapping gives 2 | 8 | 16 = 26, and a plain one gives 2 << 4 = 32.
    return horizontal | format.WordWrap << 3 | vertical << 4;
}

// Both versions state the same properties, but BIFF8 packs the lines in four bits each and BIFF5
// in three, beside the fill. The call also enters the style's font and fill in parts, so it has to
// come before WriteFonts and WritePalette.
void WriteStyle(TRecordStream& out, const TBiffStyle& style, bool forCells, TStyleParts& parts, TBiffVersion version)
{
    const auto color = [](bool drawn) { return drawn ? cBlack : 0; };
    const std::uint32_t solid = style.Format.HasFill();
    const std::uint32_t fill = parts.FillOf(style.Format);
    const int ownAttributes = forCells ? 0xFC : 0;

    out.Begin(rcStyle).U16(parts.FontOf(style.Format)).U16(0).U16(forCells ? 0x0001 : 0xFFF5).U8(AlignmentOf(style));
    if (version == TBiffVersion::Biff8) {
        out.U16(0).U8(ownAttributes);
        out.U16(style.Left | style.Right << 4 | style.Top << 8 | style.Bottom << 12);
        // Colour numbers take seven bits each: lines on the left and right give 8 | 8 << 7 = 1032.
        out.U16(color(style.Left) | color(style.Right) << 7);
        out.U32(color(style.Top) | color(style.Bottom) << 7 | solid << 26).U16(fill);
    } else {
        out.U8(ownAttributes);
        out.U32(fill | solid << 16 | style.Bottom << 22 | color(style.Bottom) << 25);
        out.U16(style.Top | style.Left << 3 | style.Right << 6 | color(style.Top) << 9);
        out.U16(color(style.Left) | color(style.Right) << 7);
    }
}

/// A text may run on into further records, but neither its head nor a surrogate pair may be split.
void WriteSharedText(TRecordStream& out, std::u16string_view units)
{
    const auto room = [&out] { return MaxRecordSize(TBiffVersion::Biff8) - out.RecordSize(); };
    // Three bytes of head and four of a pair. With that much left, the loop below places at least
    // one unit before it breaks off.
    constexpr std::size_t headAndOnePair = 7;
    if (room() < headAndOnePair)
        out.Begin(rcContinue);
    out.U16(units.size()).U8(cTwoByteText);
    while (units.size() > room() / 2) {
        std::size_t count = room() / 2;
        // units[count] would open the next record. If it is the second half of a pair, the first
        // half moves there with it.
        if (units[count] >= 0xDC00 && units[count] <= 0xDFFF)
            --count;
        // A record that continues the characters of a text repeats the width byte, which leaves
        // 8223 bytes, or 4111 units. One that starts with a new head has no such byte.
        out.Utf16(units.substr(0, count)).Begin(rcContinue).U8(cTwoByteText);
        units.remove_prefix(count);
    }
    out.Utf16(units);
}

} // namespace

void WriteShortText(TRecordStream& out, std::string_view text, TBiffVersion version)
{
    if (version == TBiffVersion::Biff8) {
        const std::u16string units = ToUtf16(text);
        // The one-byte length counts UTF-16 units rather than bytes, so 255 is the most it can
        // state.
        out.U8(units.size()).U8(cTwoByteText).Utf16(units);
    } else {
        const std::string codes = ToWindows1252(text);
        out.U8(codes.size()).Bytes(codes);
    }
}

void TStyleTable::Write(TRecordStream& out, TBiffVersion version) const
{
    TStyleParts parts;
    TRecordStream styles;
    // These fill the numbers 0 to 14, so that the first style of the catalogue lands on 15, as
    // IndexOf has already told the cells.
    for (int reserved = 0; reserved < cDefaultStyle; ++reserved)
        WriteStyle(styles, TBiffStyle(), false, parts, version);
    for (const TBiffStyle& style : FStyles.Items())
        WriteStyle(styles, style, true, parts, version);

    parts.WriteFonts(out, version);
    out.Append(styles);
    out.Begin(rcNamedStyle).U16(0x8000).U8(0).U8(0xFF); // The first style is the built-in "Normal".
    parts.WritePalette(out);
}

std::uint32_t TTextTable::IndexOf(std::string_view text)
{
    // Repeats count as well, since the table's head states both totals. Asking for "a", "b" and
    // "a" returns 0, 1 and 0, and leaves three uses of two texts.
    ++FUses;
    // The map and the list hold views, so the caller's strings must stay in place until Write is
    // done.
    const auto [entry, isNew] = FIndexes.try_emplace(text, FTexts.size());
    if (isNew)
        FTexts.push_back(text);
    return entry->second;
}

void TTextTable::Write(TRecordStream& out) const
{
    out.Begin(rcTexts).U32(FUses).U32(FTexts.size());
    for (const std::string_view text : FTexts)
        WriteSharedText(out, ToUtf16(text));
}

} // namespace quorrel
