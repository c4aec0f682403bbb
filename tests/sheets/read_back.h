// Reads saved workbooks with programs that are not ours.
#pragma once

#include "sheets/formats/file_formats.h"

namespace quorrel::test {

/// With openpyxl, xlrd or Python's csv, and ods with LibreOffice. Throws when the file is not of that format.
TWorkbook ReadBack(const std::filesystem::path& path, TFileFormat format);
/// As LibreOffice sees a file of any format.
TWorkbook ReadWithLibreOffice(const std::filesystem::path& path);

} // namespace quorrel::test
