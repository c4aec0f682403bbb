/*
 * Builds binary records in memory and converts sizes and cell styles for them. Begin opens a
 * record with a header of four bytes, two for the type and two for the size. Whatever is appended
 * next brings that size up to date, so a record needs no closing call.
 */
#include "sheets/formats/biff.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace quorrel {

TRecordStream& TRecordStream::Begin(int type)
{
    FBytes.append(4, '\0');
    FFieldsStart = FBytes.size();
    Put(FFieldsStart - 4, type, 2);
    return *this;
}

TRecordStream& TRecordStream::Real(double value)
{
    return Field(std::bit_cast<std::uint64_t>(value), 8);
}

TRecordStream& TRecordStream::Bytes(std::string_view bytes)
{
    FBytes += bytes;
    Put(FFieldsStart - 2, RecordSize(), 2);
    return *this;
}

TRecordStream& TRecordStream::Utf16(std::u16string_view units)
{
    for (const char16_t unit : units)
        U16(unit);
    return *this;
}

// The low byte goes first: 0x1234 in two bytes is stored as 34 12. The size has two bytes as well,
// so a record's fields must stay within 65,535 bytes.
TRecordStream& TRecordStream::Field(std::uint64_t value, int size)
{
    for (; size > 0; --size, value >>= 8)
        FBytes += static_cast<char>(value);
    Put(FFieldsStart - 2, RecordSize(), 2);
    return *this;
}

void TRecordStream::Put(std::size_t position, std::uint64_t value, int size)
{
    for (; size > 0; --size, value >>= 8)
        FBytes[position++] = static_cast<char>(value);
}

// Twenty to the point: 12.75 points give 255. The cap equals 409.55 points.
int Twips(double points)
{
    constexpr long highestRow = 8191;
    return static_cast<int>(std::min(std::lround(points * 20), highestRow));
}

// Counts in 1/256 of a digit's width: 52.5 points are ten digits, or 2560. The cap is 255 digits.
int WidthUnits(double points)
{
    constexpr double digitWidth = 5.25; // Seven pixels at 96 to the inch.
    constexpr long widestColumn = 255L * 256;
    return static_cast<int>(std::min(std::lround(points / digitWidth * 256), widestColumn));
}

TBiffStyle TBiffStyle::Merged(const TWorksheet& sheet, int row, int col)
{
    const TCellFormat& format = sheet.ShownFormat(row, col);
    return {format, format.Bordered, format.Bordered, format.Bordered, format.Bordered};
}

// Only the outer edges of the range get a line, so that its separate cells look like one box. In a
// range over columns 2 to 4, a cell in column 3 has neither a left nor a right line.
TBiffStyle TBiffStyle::Unmerged(const TWorksheet& sheet, int row, int col)
{
    const TCellFormat& format = sheet.ShownFormat(row, col);
    const TRect range = sheet.RangeAt(row, col);
    return {.Format = format,
            .Left = format.Bordered && col == range.Left,
            .Right = format.Bordered && col == range.Right,
            .Top = format.Bordered && row == range.Top,
            .Bottom = format.Bordered && row == range.Bottom,
            .Across = range.Width() > 0 && row == range.Top && !sheet.Cell(range.Top, range.Left).IsBlank()};
}

} // namespace quorrel
