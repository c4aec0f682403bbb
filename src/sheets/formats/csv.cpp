// Comma-separated values after RFC 4180, in UTF-8.
#include "files/files.h"
#include "sheets/formats/writers.h"

namespace quorrel {
namespace {

std::string Field(const std::string& text)
{
    // Other texts go out bare. With a quote inside, a"b becomes "a""b".
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (const char byte : text)
        quoted.append(byte == '"' ? 2 : 1, byte);
    return quoted + '"';
}

} // namespace

void WriteCsv(const TWorkbook& workbook, const std::filesystem::path& path)
{
    const TWorksheet& sheet = workbook.Sheet(workbook.ActiveSheet);
    std::string csv;
    for (int row = 0; row < sheet.RowCount(); ++row) {
        // Uses the sheet's column count rather than the row's, so that all lines have the same
        // number of fields, with empty ones at the end of short rows.
        for (int col = 0; col < sheet.ColCount(); ++col)
            csv += (col > 0 ? "," : "") + Field(sheet.Cell(row, col).AsText());
        csv += "\r\n";
    }
    WriteWholeFile(path, csv);
}

} // namespace quorrel
