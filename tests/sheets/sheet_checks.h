// Describes and compares sheets, for tests.
#pragma once

#include "sheets/formats/file_formats.h"

#include <iosfwd>

namespace quorrel {
void PrintTo(const TRect& rect, std::ostream* out);
} // namespace quorrel

namespace quorrel::test {

/// Such as "bold 14 boxed centred wrapped C0C0C0", with the fill as BBGGRR.
std::string Look(const TCellFormat& format);
/// The cells of a row joined by "|". A number stands behind a "#".
std::string RowText(const TWorksheet& sheet, int row);
std::vector<std::string> SheetNames(const TWorkbook& workbook);

/// Fails the test unless what was read from a file has all of the workbook that its format can hold.
void ExpectCarried(const TWorkbook& read, const TWorkbook& saved, TFileFormat format);

} // namespace quorrel::test
