// One writer for each file format. Each takes a workbook of at least one sheet, and throws when it fails.
#pragma once

#include "sheets/workbook.h"

#include <filesystem>

namespace quorrel {

void WriteXlsx(const TWorkbook& workbook, const std::filesystem::path& path);
void WriteBiff8(const TWorkbook& workbook, const std::filesystem::path& path);
void WriteBiff5(const TWorkbook& workbook, const std::filesystem::path& path);
void WriteOds(const TWorkbook& workbook, const std::filesystem::path& path);
void WriteWikiTables(const TWorkbook& workbook, const std::filesystem::path& path);

// These two hold the active sheet alone.
void WriteBiff2(const TWorkbook& workbook, const std::filesystem::path& path);
void WriteCsv(const TWorkbook& workbook, const std::filesystem::path& path);

} // namespace quorrel
