// OpenDocument spreadsheet, version 1.2.
#include "files/files.h"
#include "sheets/formats/catalog.h"
#include "sheets/formats/containers.h"
#include "sheets/formats/limits.h"
#include "sheets/formats/writers.h"
#include "sheets/unicode.h"

#include <fmt/compile.h>

namespace quorrel {
namespace {

constexpr std::string_view cMediaType = "application/vnd.oasis.opendocument.spreadsheet";

/// The start of an XML file whose root element is `root`.
std::string Opening(std::string_view root)
{
    // The version attribute takes the prefix of the root: "office:document-content" gets
    // office:version, and "manifest:manifest" gets manifest:version. All roots declare the same
    // namespaces, so a body may use any of these prefixes.
    return fmt::format(R"(<?xml version="1.0" encoding="UTF-8"?>)"
                       R"(<{0} xmlns:office="{1}office:1.0" xmlns:style="{1}style:1.0" xmlns:text="{1}text:1.0")"
                       R"( xmlns:table="{1}table:1.0" xmlns:fo="{1}xsl-fo-compatible:1.0" xmlns:config="{1}config:1.0")"
                       R"( xmlns:manifest="{1}manifest:1.0" xmlns:ooo="http://openoffice.org/2004/office")"
                       R"( {2}:version="1.2">)",
                       root, "urn:oasis:names:tc:opendocument:xmlns:", root.substr(0, root.find(':')));
}

std::string Document(std::string_view root, std::string_view body)
{
    return fmt::format("{}{}</{}>", Opening(root), body, root);
}

void AppendEscaped(std::string& xml, char32_t character)
{
    // These four become numeric references, such as &#38; for an ampersand, which suits both
    // attributes and element text. XML 1.0 cannot hold most control characters even as references,
    // so Printable swaps them for visible ones.
    if (character == '&' || character == '<' || character == '>' || character == '"')
        xml += fmt::format("&#{};", static_cast<int>(character));
    else
        AppendUtf8(xml, Printable(character));
}

std::string Escaped(std::string_view text)
{
    std::string xml;
    while (!text.empty())
        AppendEscaped(xml, TakeCharacter(text));
    return xml;
}

/// Readers collapse white space, so all but a single space between words is spelled out.
void AppendParagraphs(std::string& xml, std::string_view text)
{
    xml += "<text:p>";
    // Starting with a line feed as the previous character makes a leading space count as one that
    // readers would drop. In "a  b" the first space follows a letter and stays plain, while the
    // second follows a space and becomes <text:s/>. The character is already taken when
    // text.empty() is asked, so that test catches a space at the very end.
    for (char32_t previous = '\n'; !text.empty();) {
        const char32_t character = TakeCharacter(text);
        if (character == '\n')
            xml += "</text:p><text:p>";
        else if (character == '\t')
            xml += "<text:tab/>";
        else if (character == ' ' && (previous <= ' ' || text.empty()))
            xml += "<text:s/>";
        else
            AppendEscaped(xml, character);
        previous = character;
    }
    xml += "</text:p>";
}

std::string CellProperties(const TCellFormat& format)
{
    std::string xml = "<style:table-cell-properties";
    if (format.HasFill())
        xml += fmt::format(R"( fo:background-color="#{:06X}")", ToRgb(format.Background));
    if (format.Bordered)
        xml += R"( fo:border="0.75pt solid #000000")";
    if (format.WordWrap)
        xml += R"( fo:wrap-option="wrap")";
    if (format.Centred) {
        // This closes the cell properties and leaves the paragraph properties open. The "/>" that
        // starts the next piece then closes whichever element came last, so both paths give
        // well-formed XML.
        xml += R"( style:vertical-align="middle" style:text-align-source="fix"/>)"
               R"(<style:paragraph-properties fo:text-align="center")";
    }
    return xml +
           fmt::format(R"(/><style:text-properties fo:font-family="{}" fo:font-size="{}pt" fo:font-weight="{}"/>)",
                       cSheetFont, format.FontSize, format.Bold ? "bold" : "normal");
}

std::string Style(std::string_view family, std::string_view name, std::string_view properties)
{
    return fmt::format(R"(<style:style style:name="{}" style:family="{}">{}</style:style>)", name, family, properties);
}

/// Writes tables, and then the styles that they turned out to use.
class TContentWriter {
public:
    // Style names carry the index that the catalogs give to a width, height or format, so this has
    // to run for all sheets before Styles is called.
    std::string Table(const TWorksheet& sheet, std::string_view name)
    {
        std::string xml = fmt::format(R"(<table:table table:name="{}">)", Escaped(name));
        // Columns with a set width count even beyond the last cell: 2 columns of cells and widths
        // for 5 declare 5. The 1 gives an empty sheet a column, and the loop over the rows does
        // the same for a row.
        for (int col = 0; col < std::max({sheet.ColCount(), sheet.ColWidths.Count(), 1}); ++col) {
            xml += fmt::format(R"(<table:table-column table:style-name="co{}"/>)",
                               FWidths.IndexOf(sheet.ColWidths.Of(col)));
        }
        for (int row = 0; row < std::max({sheet.RowCount(), sheet.RowHeights.Count(), 1}); ++row) {
            xml +=
                fmt::format(R"(<table:table-row table:style-name="ro{}">)", FHeights.IndexOf(sheet.RowHeights.Of(row)));
            // Each row stops at its own last cell, and a row without cells still gets one. Cell,
            // RangeAt and ShownFormat are then asked about a position past the data.
            for (int col = 0; col < std::max(sheet.ColCount(row), 1); ++col)
                AppendCell(xml, sheet, row, col);
            xml += "</table:table-row>";
        }
        return xml += "</table:table>";
    }

    std::string Styles() const
    {
        std::string xml = "<office:automatic-styles>";
        // The numbers follow the order of the catalog and must match those that Table wrote: the
        // first width is "co0" in both places.
        for (int index = 0; const double width : FWidths.Items()) {
            xml += Style("table-column", fmt::format("co{}", index++),
                         fmt::format(R"(<style:table-column-properties style:column-width="{}pt"/>)", width));
        }
        for (int index = 0; const double height : FHeights.Items()) {
            xml += Style("table-row", fmt::format("ro{}", index++),
                         fmt::format(R"(<style:table-row-properties style:row-height="{}pt")"
                                     R"( style:use-optimal-row-height="false"/>)",
                                     height));
        }
        for (int index = 0; const TCellFormat& format : FFormats.Items())
            xml += Style("table-cell", fmt::format("ce{}", index++), CellProperties(format));
        return xml + "</office:automatic-styles>";
    }

private:
    void AppendCell(std::string& xml, const TWorksheet& sheet, int row, int col)
    {
        const TCell& cell = sheet.Cell(row, col);
        const TRect range = sheet.RangeAt(row, col);
        // Cells hidden under a merged range keep an element of their own, so that the cells after
        // them stay in their columns.
        const std::string_view element = range.StartsAt(row, col) ? "table:table-cell" : "table:covered-table-cell";
        (xml += '<') += element;
        // A default format needs no style name, because the "Default" style in styles.xml is built
        // from the same TCellFormat().
        if (const TCellFormat& format = sheet.ShownFormat(row, col); format != TCellFormat())
            xml += fmt::format(FMT_COMPILE(R"( table:style-name="ce{}")"), FFormats.IndexOf(format));
        // A range of one cell equals its own top left corner and gets no span. One from column 1
        // to 3 spans 3 columns, as both ends count.
        if (range.StartsAt(row, col) && range != range.TopLeft()) {
            xml += fmt::format(R"( table:number-columns-spanned="{}" table:number-rows-spanned="{}")", range.ColCount(),
                               range.RowCount());
        }
        if (cell.IsBlank()) {
            xml += "/>";
            return;
        }
        // The attribute carries the number in the shortest digits that read back as the same
        // value, with a decimal point in any locale. The paragraph below holds the text to show.
        if (const double* number = cell.Number())
            xml += fmt::format(R"( office:value-type="float" office:value="{}">)", *number);
        else
            xml += R"( office:value-type="string">)";
        AppendParagraphs(xml, cell.AsText());
        xml.append("</").append(element) += '>';
    }

    TCatalog<double> FWidths;
    TCatalog<double> FHeights;
    TCatalog<TCellFormat> FFormats;
};

// The value goes in as it is, so text from the workbook has to be escaped by the caller.
std::string Setting(std::string_view name, std::string_view type, std::string_view value)
{
    return fmt::format(R"(<config:config-item config:name="{}" config:type="{}">{}</config:config-item>)", name, type,
                       value);
}

/// Grid lines and the active sheet belong to the view.
std::string Settings(const TWorkbook& workbook, const std::vector<std::string>& names)
{
    // Used for each sheet and once more for the view as a whole, which takes the setting of the
    // active sheet.
    const auto grid = [](const TWorksheet& sheet) {
        return Setting("ShowGrid", "boolean", sheet.ShowGridLines ? "true" : "false");
    };
    std::string tables;
    // The entries refer to tables by name, so the names must be the ones that the content was
    // written with.
    for (int index = 0; index < workbook.SheetCount(); ++index) {
        tables += fmt::format(R"(<config:config-item-map-entry config:name="{}">{}</config:config-item-map-entry>)",
                              Escaped(names[index]), grid(workbook.Sheet(index)));
    }
    return fmt::format(R"(<office:settings><config:config-item-set config:name="ooo:view-settings">)"
                       R"(<config:config-item-map-indexed config:name="Views"><config:config-item-map-entry>{})"
                       R"(<config:config-item-map-named config:name="Tables">{}</config:config-item-map-named>{}{})"
                       R"(</config:config-item-map-entry></config:config-item-map-indexed>)"
                       R"(</config:config-item-set></office:settings>)",
                       Setting("ViewId", "string", "view1"), tables,
                       Setting("ActiveTable", "string", Escaped(names[workbook.ActiveSheet])),
                       grid(workbook.Sheet(workbook.ActiveSheet)));
}

std::string Manifest()
{
    constexpr std::string_view entry = R"(<manifest:file-entry manifest:full-path="{}" manifest:media-type="{}"/>)";
    // The entry "/" stands for the package itself and carries its media type.
    std::string xml = fmt::format(entry, "/", cMediaType);
    for (const char* file : {"content.xml", "styles.xml", "settings.xml"})
        xml += fmt::format(entry, file, "text/xml");
    return Document("manifest:manifest", xml);
}

// Cells that name no style fall back on "Default", so this sets the font and size of unformatted
// cells.
std::string DefaultStyles()
{
    return Document("office:document-styles",
                    "<office:styles>" + Style("table-cell", "Default", CellProperties({})) + "</office:styles>");
}

} // namespace

// The names are made once and shared by the content and the settings. The tables are built first,
// which fills the catalogs, and the styles are then put in front of them.
void WriteOds(const TWorkbook& workbook, const std::filesystem::path& path)
{
    const std::vector<std::string> names = LegalSheetNames(workbook);
    TContentWriter writer;
    std::vector<std::string> content(1); // The styles come first, but are known last.
    for (int index = 0; index < workbook.SheetCount(); ++index)
        content.push_back(writer.Table(workbook.Sheet(index), names[index]));
    content.front() = Opening("office:document-content") + writer.Styles() + "<office:body><office:spreadsheet>";
    content.emplace_back("</office:spreadsheet></office:body></office:document-content>");

    // OpenDocument wants the mimetype member first in the archive, so it has to stay at the head
    // of this list. The archive is complete in memory before the path is opened, so a failure
    // while building it leaves an existing file as it was.
    WriteWholeFile(path, ZipArchive({
                             {"mimetype", {cMediaType}, false},
                             {"content.xml", {content.begin(), content.end()}},
                             {"styles.xml", {DefaultStyles()}},
                             {"settings.xml", {Document("office:document-settings", Settings(workbook, names))}},
                             {"META-INF/manifest.xml", {Manifest()}},
                         }));
}

} // namespace quorrel
