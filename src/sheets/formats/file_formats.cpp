/*
 * Saves a workbook through a table that pairs each format with its file pattern and writer. The
 * writer gets a draft path from ReplaceFile instead of the target.
 */
#include "sheets/formats/file_formats.h"

#include "files/files.h"
#include "sheets/formats/writers.h"

#include <array>
#include <stdexcept>

namespace quorrel {
namespace {

// TFileFormat serves as the index: sfExcel5 is 2, so WriteBiff5 must stay third.
constexpr auto cFileFormats = std::to_array<TFileFormatInfo>({
    {"Excel XML spreadsheet (*.xlsx)", "*.xlsx", WriteXlsx},
    {"Excel 97-2003 spreadsheets (*.xls)", "*.xls", WriteBiff8},
    {"Excel 5 spreadsheet (*.xls)", "*.xls", WriteBiff5},
    {"Excel 2.1 spreadsheets (*.xls)", "*.xls", WriteBiff2},
    {"LibreOffice/OpenOffice spreadsheet (*.ods)", "*.ods", WriteOds},
    {"Comma-delimited files (*.csv)", "*.csv", WriteCsv},
    {"WikiTable, WikiMedia-Format (*.wikitable_wikimedia)", "*.wikitable_wikimedia", WriteWikiTables},
});

} // namespace

std::span<const TFileFormatInfo> FileFormats()
{
    return cFileFormats;
}

void SaveToSpreadsheetFile(const TWorkbook& workbook, const std::filesystem::path& path, TFileFormat format)
{
    // Checked up front because the Excel 2.1 and CSV writers fetch the active sheet at once.
    if (workbook.Sheets().empty())
        throw std::runtime_error("The workbook has no sheets to save.");
    ReplaceFile(path, [&](const std::filesystem::path& draft) { cFileFormats.at(format).Write(workbook, draft); });
}

} // namespace quorrel
