#include "sheets/formats/file_formats.h"

#include "sheets/formats/files.h"
#include "sheets/formats/writers.h"

#include <fmt/format.h>

#include <array>

namespace quorrel {
namespace {

constexpr auto cFileFormats = std::to_array<TFileFormatInfo>({
    {"Excel XML spreadsheet (*.xlsx)", "*.xlsx", WriteXlsx},
    {"Excel 97-2003 spreadsheets (*.xls)", "*.xls", WriteBiff8},
    {"Excel 5 spreadsheet (*.xls)", "*.xls", WriteBiff5},
    {"Excel 2.1 spreadsheets (*.xls)", "*.xls", WriteBiff2},
    {"LibreOffice/OpenOffice spreadsheet (*.ods)", "*.ods", WriteOds},
    {"Comma-delimited files (*.csv)", "*.csv", WriteCsv},
    {"WikiTable (WikiMedia-Format, *.wikitable_wikimedia)", "*.wikitable_wikimedia", WriteWikiTables},
});

} // namespace

std::span<const TFileFormatInfo> FileFormats()
{
    return cFileFormats;
}

void SaveToSpreadsheetFile(const TWorkbook& workbook, const std::filesystem::path& path, TFileFormat format)
{
    if (workbook.Sheets().empty())
        throw std::runtime_error("The workbook has no sheets to save.");
    try {
        TReplacementFile file(path);
        cFileFormats.at(format).Write(workbook, file.Path());
        file.Commit();
    } catch (const std::system_error& error) {
        throw std::runtime_error(fmt::format("Cannot save \"{}\": {}.", path.string(), error.code().message()));
    }
}

} // namespace quorrel
