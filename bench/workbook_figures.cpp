// What the site workbook adds to libxlsxwriter's own time, and how the other file formats compare with xlsx.
#include "bench/bench.h"
#include "sheets/formats/file_formats.h"
#include "workbook/site_workbook.h"

#include <xlsxwriter.h>

namespace quorrel::bench {
namespace {

// Fewer than the default of nine, as each round writes two whole workbooks.
constexpr int cRounds = 3;

TLinkedSite LargeSite(IRecordStore& orm)
{
    const TParams id{TBench::cLargeSite};
    return {orm.Retrieve<TOrmSite>(TBench::cLargeSite).value(), orm.RetrieveList<TOrmTraffic>("SiteID = ?", id),
            orm.RetrieveList<TOrmNode>("SiteID = ?", id), orm.RetrieveList<TOrmPort>("SiteID = ?", id)};
}

TWorkbook Generate(const TLinkedSite& site, IRecordStore& orm)
{
    // A message from the generator becomes an exception, so that the figure fails instead of
    // timing an incomplete workbook.
    auto workbook = CreateSiteWorkbook(site, orm, [](const std::string& text) { throw std::runtime_error(text); });
    // Size 10 gives 200 OSP and 400 IFC cables. Their sheets alone make 600, so a higher count
    // shows that others are there too.
    Require(workbook && workbook->SheetCount() > 600, "there are racks, and a sheet for each of 600 cables");
    return std::move(*workbook);
}

/// The same cells, all in one format, and neither merges nor sizes.
void WriteWithLibraryAlone(const TWorkbook& workbook, const std::filesystem::path& path)
{
    // The library writes the file in workbook_close, which also frees the book with its sheets and
    // formats. Nothing may use them after that.
    lxw_workbook* book = workbook_new(path.c_str());
    lxw_format* boxed = workbook_add_format(book);
    format_set_border(boxed, LXW_BORDER_THIN);
    for (const TWorksheet& sheet : workbook.Sheets()) {
        lxw_worksheet* target = workbook_add_worksheet(book, sheet.Name().c_str());
        for (int row = 0; row < sheet.RowCount(); ++row) {
            for (int col = 0; col < sheet.ColCount(row); ++col) {
                const TCell& cell = sheet.Cell(row, col);
                if (cell.Text())
                    worksheet_write_string(target, row, col, cell.Text()->c_str(), boxed);
                else if (cell.Number())
                    worksheet_write_number(target, row, col, *cell.Number(), boxed);
                else if (sheet.ShownFormat(row, col) != TCellFormat())
                    worksheet_write_blank(target, row, col, boxed);
            }
        }
    }
    Require(workbook_close(book) == LXW_NO_ERROR, "the library writes its file");
}

double GenerateAndSave(TBench& bench)
{
    IRecordStore& orm = bench.Connection().Orm();
    const TLinkedSite site = LargeSite(orm);
    const TWorkbook cells = Generate(site, orm);
    const test::TTempDir dir;
    // Our side generates the workbook anew in each round and then saves it, while the floor only
    // writes cells that were generated before the timing. The ratio thus includes the cost of
    // generating.
    return Ratio([&] { SaveToSpreadsheetFile(Generate(site, orm), dir / "ours", sfOOXML); },
                 [&] { WriteWithLibraryAlone(cells, dir / "floor"); }, cRounds);
}

/// The large site has more racks on a route than xls has columns for.
TWorkbook WithoutWideSheets(const TWorkbook& workbook)
{
    TWorkbook narrow;
    for (const TWorksheet& sheet : workbook.Sheets()) {
        // An xls sheet has at most 256 columns. Wider sheets are dropped whole, not cut.
        if (sheet.ColCount() <= 256)
            narrow.AddWorksheet(sheet.Name()) = sheet;
    }
    return narrow;
}

template <TFileFormat format>
double AgainstXlsx(TBench& bench)
{
    IRecordStore& orm = bench.Connection().Orm();
    TWorkbook workbook = Generate(LargeSite(orm), orm);
    // The xlsx side below then saves the reduced workbook too, so both sides always write the same
    // cells. Generating it isn't timed here.
    if (FileFormats()[format].Pattern == "*.xls")
        workbook = WithoutWideSheets(workbook);
    const test::TTempDir dir;
    return Ratio([&] { SaveToSpreadsheetFile(workbook, dir / "other", format); },
                 [&] { SaveToSpreadsheetFile(workbook, dir / "xlsx", sfOOXML); }, cRounds);
}

// This one is measured against the bare library, and those below against our own xlsx output.
const TFigure cXlsx("workbook-generate-and-xlsx", 2, GenerateAndSave);
const TFigure cBiff8("workbook-save-biff8", 2, AgainstXlsx<sfExcel8>);
const TFigure cBiff5("workbook-save-biff5", 2, AgainstXlsx<sfExcel5>);
const TFigure cBiff2("workbook-save-biff2", 2, AgainstXlsx<sfExcel2>);
const TFigure cOds("workbook-save-ods", 2, AgainstXlsx<sfOpenDocument>);
const TFigure cCsv("workbook-save-csv", 2, AgainstXlsx<sfCSV>);
const TFigure cWiki("workbook-save-wiki", 2, AgainstXlsx<sfWikiTable_WikiMedia>);

} // namespace
} // namespace quorrel::bench
