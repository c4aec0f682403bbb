// MediaWiki markup: a heading and a table for each sheet.
#include "files/files.h"
#include "sheets/formats/catalog.h"
#include "sheets/formats/writers.h"
#include "sheets/unicode.h"

#include <fmt/format.h>

namespace quorrel {
namespace {

/// What counts as markup in the middle of a line. No text of ours ever starts one.
constexpr std::u32string_view cMarkup = U"&<>[]{}|!'=~_";

std::string Escaped(std::string_view text)
{
    std::string escaped;
    while (!text.empty()) {
        // Printable comes first, so a control character is already a visible symbol when it is
        // compared with the markup.
        const char32_t character = Printable(TakeCharacter(text));
        if (character == '\n')
            escaped += "<br />";
        else if (cMarkup.find(character) != cMarkup.npos)
            escaped += fmt::format("&#{};", static_cast<int>(character));
        else
            AppendUtf8(escaped, character);
    }
    return escaped;
}

std::string Css(const TCellFormat& format)
{
    std::string css;
    if (format.HasFill())
        css += fmt::format("background:#{:06X};", ToRgb(format.Background));
    if (format.Bordered)
        css += "border:1px solid #000;";
    if (format.Bold)
        css += "font-weight:bold;";
    // The table's own style sets the default size, so only a different one is written.
    if (format.FontSize != TCellFormat().FontSize)
        css += fmt::format("font-size:{}pt;", format.FontSize);
    if (format.Centred)
        css += "text-align:center;";
    // A default format yields an empty string, which lets AddCell leave the style out.
    if (!format.WordWrap && format != TCellFormat())
        css += "white-space:nowrap;";
    return css;
}

// Builds the markup of one sheet in a single buffer. It keeps a reference to the sheet, and Markup
// can be called only on an expiring writer because it moves the buffer out.
class TTableWriter {
public:
    explicit TTableWriter(const TWorksheet& sheet) : FSheet(sheet), FHasWidth(sheet.ColCount()) {}

    std::string Markup() &&
    {
        FMarkup = fmt::format("== {} ==\n{{| {}style=\"border-collapse:collapse;font-family:{};font-size:{}pt;\"\n",
                              Escaped(FSheet.Name()), FSheet.ShowGridLines ? "class=\"wikitable\" " : "", cSheetFont,
                              TCellFormat().FontSize);
        for (int row = 0; row < FSheet.RowCount(); ++row) {
            FMarkup += fmt::format("|- style=\"height:{}pt;\"\n", FSheet.RowHeights.Of(row));
            // This runs to the width of the whole sheet, so short rows are filled with blank
            // cells. Covered cells are skipped, since the spans of the range's first cell already
            // take their place.
            for (int col = 0; col < FSheet.ColCount(); ++col) {
                if (const TRect range = FSheet.RangeAt(row, col); range.StartsAt(row, col))
                    AddCell(range);
            }
        }
        FMarkup += "|}\n\n";
        return std::move(FMarkup);
    }

private:
    void AddCell(const TRect& range)
    {
        const TCell& cell = FSheet.Cell(range.Top, range.Left);
        // The size after the bar shows later whether attributes were added. If so, a second bar
        // must part them from the text, as in '| colspan="2" | text'; without attributes it is '|
        // text'.
        const std::size_t bare = (FMarkup += '|').size();
        if (range.Width() > 0)
            FMarkup += fmt::format(" colspan=\"{}\"", range.ColCount());
        if (range.Height() > 0)
            FMarkup += fmt::format(" rowspan=\"{}\"", range.RowCount());
        const std::string& style = StyleOf(cell.Format);
        // TakeWidth runs even when there is a style, because it also marks the column as done.
        if (const std::string width = TakeWidth(range); !style.empty() || !width.empty())
            FMarkup.append(" style=\"").append(style).append(width) += '"';
        if (FMarkup.size() > bare)
            FMarkup += " |";
        // The space keeps a text that starts with a minus or plus from forming "|-" or "|+", which
        // begin a row or a caption.
        if (!cell.IsBlank())
            (FMarkup += ' ') += Escaped(cell.AsText());
        FMarkup += '\n';
    }

    const std::string& StyleOf(const TCellFormat& format)
    {
        const int index = FFormats.IndexOf(format);
        // The catalog and the list grow together, so an index equal to the list's size means a new
        // format. Other uses of FFormats would break this. The returned reference lasts until the
        // next new style.
        if (index == std::ssize(FStyles))
            FStyles.push_back(Css(format));
        return FStyles[index];
    }

    /// Wiki tables have no column elements, so the first cell that has a column to itself sets its width.
    std::string TakeWidth(const TRect& range)
    {
        // A width above 0 means more than one column, and such a cell cannot tell how wide each of
        // them is.
        if (range.Width() > 0 || FHasWidth[range.Left])
            return {};
        FHasWidth[range.Left] = true;
        return fmt::format("width:{0}pt;min-width:{0}pt;", FSheet.ColWidths.Of(range.Left));
    }

    const TWorksheet& FSheet;
    std::vector<bool> FHasWidth;
    TCatalog<TCellFormat> FFormats;
    std::vector<std::string> FStyles; ///< By index in FFormats.
    std::string FMarkup;
};

} // namespace

void WriteWikiTables(const TWorkbook& workbook, const std::filesystem::path& path)
{
    TOutputFile file(path);
    for (const TWorksheet& sheet : workbook.Sheets())
        file.Write(TTableWriter(sheet).Markup());
    // The destructor would drop the result of fclose, and with it a failure to write the last
    // buffered bytes.
    file.Close();
}

} // namespace quorrel
