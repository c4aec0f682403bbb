// Excel 2.1: one sheet, four fonts, and neither colours, merged cells, wrapping nor vertical alignment.
#include "files/files.h"
#include "sheets/formats/biff.h"
#include "sheets/formats/catalog.h"
#include "sheets/formats/limits.h"
#include "sheets/formats/writers.h"
#include "sheets/unicode.h"

#include <map>

namespace quorrel {
namespace {

constexpr TFormatLimits cLimits{"Excel 2.1", 16'384, cBiffCols, 255};
// A cell record keeps its font number in the top two bits of one byte, so the numbers run from 0
// to 3.
constexpr int cFontCount = 4;
// A cell record has six bits for the style number. The value 63 in them says that the real number
// stands in an rcStyleIndex record just before the cell.
constexpr int cStyleInOwnRecord = 63;

enum TRecord {
    rcDimensions = 0x00,
    rcBlank = 0x01,
    rcNumber = 0x03,
    rcLabel = 0x04,
    rcRow = 0x08,
    rcBof = 0x09,
    rcNumberFormat = 0x1E,
    rcColWidth = 0x24,
    rcDefaultRowHeight = 0x25,
    rcWindow2 = 0x3E,
    rcStyle = 0x43,
    rcStyleIndex = 0x44,
};

/// The default font, and those that most cells are written in.
std::vector<TBiffFont> ChooseFonts(const TWorksheet& sheet)
{
    TCatalog<TBiffFont> used;
    // Entered first and left out of the sort below, the default font stays font 0 even when no
    // cell uses it.
    used.IndexOf(TBiffFont());
    std::map<int, int> uses;
    for (int row = 0; row < sheet.RowCount(); ++row) {
        for (int col = 0; col < sheet.ColCount(row); ++col) {
            if (!sheet.Cell(row, col).IsBlank())
                ++uses[used.IndexOf(TBiffFont::Of(sheet.ShownFormat(row, col)))];
        }
    }
    std::vector<TBiffFont> fonts = used.Items();
    // Sorts a copy, because the projection still needs the catalogue's own numbering to find the
    // counts. Equally common fonts keep the order in which cells first used them.
    std::ranges::stable_sort(fonts.begin() + 1, fonts.end(), std::greater(),
                             [&](const TBiffFont& font) { return uses[used.IndexOf(font)]; });
    // Cuts the list after the three most used fonts, or pads it with default ones. The padding
    // does no harm, as NearestFont takes the first of equal matches.
    fonts.resize(cFontCount);
    return fonts;
}

int NearestFont(const std::vector<TBiffFont>& fonts, const TBiffFont& wanted)
{
    const auto distance = [&wanted](const TBiffFont& font) {
        // Boldness counts before size. For a bold 11 among a regular 10 and a bold 18, the
        // distances are (true, 1) and (false, 7), so the bold 18 wins.
        return std::pair(font.Bold != wanted.Bold, std::abs(font.Size - wanted.Size));
    };
    return static_cast<int>(std::ranges::min_element(fonts, {}, distance) - fonts.begin());
}

/// The only fill is a pattern of black dots. It passes for a grey, and would only obscure any other colour's text.
bool IsShaded(const TCellFormat& format)
{
    // Equal parts of red, green and blue make a grey: 0xC0C0C0 is 0xC0 * 0x010101 and is shaded,
    // while 0x0000FF fails the comparison and white fails the upper bound.
    const TCellColor red = format.Background & 0xFF;
    return format.Background == red * 0x010101 && red < 0xFF;
}

struct TAttributes {
    int Font = 0;
    int Look = 0; ///< Alignment, borders and shading.

    bool operator==(const TAttributes&) const = default;
};

// The constructor picks the fonts, then Cells numbers the styles while it writes the cells to a
// stream of their own, and Content puts fonts, styles and sizes ahead of that stream. The sheet is
// held by reference and must outlive the writer.
class TBiff2Writer {
public:
    explicit TBiff2Writer(const TWorksheet& sheet) : FSheet(sheet), FFonts(ChooseFonts(sheet))
    {
        FStyles.IndexOf(TAttributes());
    }

    std::string Content()
    {
        // Must run before the loop over FStyles below, since the list of styles is complete only
        // after the last WriteCell.
        const TRecordStream cells = Cells();
        TRecordStream out;
        out.Begin(rcBof).U16(2).U16(0x10);
        out.Begin(rcCodePage).U16(cWindows1252);
        out.Begin(rcDefaultRowHeight).U16(Twips(FSheet.RowHeights.Default));
        for (const TBiffFont& font : FFonts)
            out.Begin(rcFont).U16(Twips(font.Size)).U16(font.Bold).U8(cSheetFont.size()).Bytes(cSheetFont);
        out.Begin(rcNumberFormat).U8(7).Bytes("General");
        for (const TAttributes& style : FStyles.Items())
            out.Begin(rcStyle).U8(style.Font).U8(0).U8(cLocked).U8(style.Look);
        WriteSizes(out);
        out.Append(cells);
        out.Begin(rcWindow1).U16(0).U16(0).U16(16'000).U16(9'000).U8(0);
        // Values rather than formulas, headers, no frozen panes, zeros, the top left corner, automatic grid colour.
        out.Begin(rcWindow2).U8(0).U8(FSheet.ShowGridLines).U8(1).U8(0).U8(1).U16(0).U16(0).U8(1).U32(0);
        return out.Begin(rcEof).Content();
    }

private:
    static constexpr int cLocked = 0x40;

    void WriteSizes(TRecordStream& out) const
    {
        for (int col = 0; col < cBiffCols; ++col)
            out.Begin(rcColWidth).U8(col).U8(col).U16(WidthUnits(FSheet.ColWidths.Of(col)));
        out.Begin(rcDimensions).U16(0).U16(FSheet.RowCount()).U16(0).U16(FSheet.ColCount());
        // Rows below the last used one get a record too if they have a height, but none past the
        // format's last row. Ten used rows and 25 heights give 25 records.
        for (int row = 0; row < std::min(std::max(FSheet.RowCount(), FSheet.RowHeights.Count()), cLimits.Rows); ++row) {
            out.Begin(rcRow).U16(row).U16(0).U16(FSheet.ColCount()).U16(Twips(FSheet.RowHeights.Of(row)));
            out.U16(0).U8(0).U16(0);
        }
    }

    TRecordStream Cells()
    {
        TRecordStream out;
        for (int row = 0; row < FSheet.RowCount(); ++row) {
            for (int col = 0; col < FSheet.ColCount(); ++col)
                WriteCell(out, row, col);
        }
        return out;
    }

    TAttributes AttributesOf(const TBiffStyle& style) const
    {
        // Set to the left, the text of a range runs on across its other cells. Centred, it would run out of it.
        const int alignment = !style.Format.Centred ? 0 : style.Across ? 1 : 2;
        // Bits 0 to 2 hold the alignment, 3 to 6 the borders and 7 the shading. A centred cell
        // with four borders and shading gives 2 + 8 + 16 + 32 + 64 + 128 = 250.
        return {NearestFont(FFonts, TBiffFont::Of(style.Format)), alignment | style.Left << 3 | style.Right << 4 |
                                                                      style.Top << 5 | style.Bottom << 6 |
                                                                      IsShaded(style.Format) << 7};
    }

    void WriteCell(TRecordStream& out, int row, int col)
    {
        const TCell& cell = FSheet.Cell(row, col);
        const TAttributes attributes = AttributesOf(TBiffStyle::Unmerged(FSheet, row, col));
        const int style = FStyles.IndexOf(attributes);
        // Style 5 fits the cell's own byte as 5 | 0x40 = 0x45. Style 70 writes 70 in its own
        // record and then 63 | 0x40 = 0x7F in the cell. Style 63 goes the same way, since 63 is
        // the marker.
        if (style >= cStyleInOwnRecord)
            out.Begin(rcStyleIndex).U16(style);
        out.Begin(cell.Text() ? rcLabel : cell.Number() ? rcNumber : rcBlank).U16(row).U16(col);
        out.U8(std::min(style, cStyleInOwnRecord) | cLocked).U8(attributes.Font << 6).U8(attributes.Look);
        if (const std::string* text = cell.Text()) {
            // The length field is one byte and counts the converted codes, so it can state at most
            // 255 of them.
            const std::string codes = ToWindows1252(*text);
            out.U8(codes.size()).Bytes(codes);
        } else if (const double* number = cell.Number()) {
            out.Real(*number);
        }
    }

    const TWorksheet& FSheet;
    std::vector<TBiffFont> FFonts;
    TCatalog<TAttributes> FStyles;
};

} // namespace

void WriteBiff2(const TWorkbook& workbook, const std::filesystem::path& path)
{
    const TWorksheet& sheet = workbook.Sheet(workbook.ActiveSheet);
    RequireFit(sheet, cLimits);
    WriteWholeFile(path, TBiff2Writer(sheet).Content());
}

} // namespace quorrel
