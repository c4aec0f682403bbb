// What the three generations of the binary Excel format have in common: records, units and cell styles.
#pragma once

#include "sheets/worksheet.h"

namespace quorrel {

inline constexpr int cBiffCols = 256;
inline constexpr int cWindows1252 = 1252;

/// The record types whose number is the same in every generation.
enum TCommonRecord { rcEof = 0x0A, rcFont = 0x31, rcWindow1 = 0x3D, rcCodePage = 0x42 };

/// A run of records. The fields that follow Begin make up one record, in little-endian order.
class TRecordStream {
public:
    TRecordStream& Begin(int type);
    TRecordStream& U8(std::uint32_t value) { return Field(value, 1); }
    TRecordStream& U16(std::uint32_t value) { return Field(value, 2); }
    TRecordStream& U32(std::uint32_t value) { return Field(value, 4); }
    TRecordStream& Real(double value);
    TRecordStream& Bytes(std::string_view bytes);
    TRecordStream& Utf16(std::u16string_view units);

    /// Appends whole records. The next call must be Begin.
    void Append(const TRecordStream& records) { FBytes += records.FBytes; }
    void OverwriteU32(std::size_t position, std::uint32_t value) { Put(position, value, 4); }

    const std::string& Content() const { return FBytes; }
    std::size_t Size() const { return FBytes.size(); }
    /// Of the fields of the latest record.
    std::size_t RecordSize() const { return FBytes.size() - FFieldsStart; }

private:
    TRecordStream& Field(std::uint64_t value, int size);
    void Put(std::size_t position, std::uint64_t value, int size);

    std::string FBytes;
    std::size_t FFieldsStart = 0;
};

/// A row height or a font size, in twentieths of a point.
int Twips(double points);
/// A column width, in 256ths of a digit of the default font.
int WidthUnits(double points);

struct TBiffFont {
    int Size = TCellFormat().FontSize;
    bool Bold = false;

    static TBiffFont Of(const TCellFormat& format) { return {format.FontSize, format.Bold}; }
    bool operator==(const TBiffFont&) const = default;
};

/// A cell's format, with a border for each side by itself.
struct TBiffStyle {
    TCellFormat Format;
    bool Left = false;
    bool Right = false;
    bool Top = false;
    bool Bottom = false;
    bool Across = false; ///< The cell is one of several side by side that share a text.

    /// For a reader that merges the cells of a range.
    static TBiffStyle Merged(const TWorksheet& sheet, int row, int col);
    /// For one that does not: the range is filled, and only its outline is drawn.
    static TBiffStyle Unmerged(const TWorksheet& sheet, int row, int col);
    bool operator==(const TBiffStyle&) const = default;
};

} // namespace quorrel
