// The file formats in which a workbook can be saved.
#pragma once

#include "sheets/workbook.h"

#include <filesystem>
#include <span>

namespace quorrel {

enum TFileFormat { sfOOXML, sfExcel8, sfExcel5, sfExcel2, sfOpenDocument, sfCSV, sfWikiTable_WikiMedia };

struct TFileFormatInfo {
    std::string_view Caption; ///< Ends with the pattern alone in brackets, where the save dialog looks for it.
    std::string_view Pattern;
    void (*Write)(const TWorkbook& workbook, const std::filesystem::path& path);
};

/// In the order of TFileFormat, which is that of the save dialog.
std::span<const TFileFormatInfo> FileFormats();

/// Replaces the file whole. When the format cannot hold the workbook or the file cannot be written, it throws
/// std::runtime_error with a text for the user, and an earlier file stays as it was.
void SaveToSpreadsheetFile(const TWorkbook& workbook, const std::filesystem::path& path, TFileFormat format);

} // namespace quorrel
