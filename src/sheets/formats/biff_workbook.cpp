// Excel 97-2003 (BIFF8) and Excel 5 (BIFF5), which differ mainly in how they store text.
#include "files/files.h"
#include "sheets/formats/biff_globals.h"
#include "sheets/formats/containers.h"
#include "sheets/formats/limits.h"
#include "sheets/formats/writers.h"
#include "sheets/unicode.h"

#include <span>

namespace quorrel {
namespace {

enum TRecord {
    rcColInfo = 0x7D,
    rcSheetEntry = 0x85,
    rcMergedCells = 0xE5,
    rcSharedLabel = 0xFD,
    rcDimensions = 0x200,
    rcBlank = 0x201,
    rcNumber = 0x203,
    rcLabel = 0x204,
    rcRow = 0x208,
    rcDefaultRowHeight = 0x225,
    rcWindow2 = 0x23E,
    rcBof = 0x809,
};

enum TSubstream { ssGlobals = 0x05, ssWorksheet = 0x10 };

constexpr int cUtf16 = 1200;

// Builds the file in memory. Content runs WriteSheet on the sheets, which fills FStyles and
// FTexts, then lets WriteGlobals write those tables, and appends the finished sheets. The workbook
// is borrowed, and FTexts holds views of its cell texts, so it must stay unchanged until Content
// returns.
class TWorkbookWriter {
public:
    TWorkbookWriter(const TWorkbook& workbook, TBiffVersion version, const TFormatLimits& limits)
        : FWorkbook(workbook), FVersion(version), FLimits(limits)
    {}

    std::string Content()
    {
        // The sheets come last in the file, but fill the tables that come first.
        std::vector<TRecordStream> sheets(FWorkbook.SheetCount());
        for (int index = 0; index < FWorkbook.SheetCount(); ++index)
            WriteSheet(sheets[index], FWorkbook.Sheet(index), index == FWorkbook.ActiveSheet);

        TRecordStream out;
        const std::vector<std::size_t> offsetFields = WriteGlobals(out);
        for (int index = 0; index < FWorkbook.SheetCount(); ++index) {
            // The size before the append is the place where this sheet's rcBof will stand. If the
            // globals take 1000 bytes and the first sheet 400, the first two fields get 1000 and
            // 1400.
            out.OverwriteU32(offsetFields[index], out.Size());
            out.Append(sheets[index]);
        }
        // The positions count from the start of this stream, so the container around it does not
        // shift them. A reader finds the stream by its name, which depends on the version.
        return CompoundDocument(IsBiff8() ? "Workbook" : "Book", out.Content());
    }

private:
    bool IsBiff8() const { return FVersion == TBiffVersion::Biff8; }

    void WriteBof(TRecordStream& out, TSubstream substream) const
    {
        if (IsBiff8())
            out.Begin(rcBof).U16(0x0600).U16(substream).U16(3515).U16(1996).U32(0).U32(6);
        else
            out.Begin(rcBof).U16(0x0500).U16(substream).U16(2412).U16(1993);
    }

    /// Returns where the position of each sheet is to be filled in.
    std::vector<std::size_t> WriteGlobals(TRecordStream& out) const
    {
        WriteBof(out, ssGlobals);
        out.Begin(rcCodePage).U16(IsBiff8() ? cUtf16 : cWindows1252);
        // Place and size, scroll bars and tabs, the active tab, the first visible one, one selected, their share.
        out.Begin(rcWindow1).U16(0).U16(0).U16(16'000).U16(9'000).U16(0x38);
        out.U16(FWorkbook.ActiveSheet).U16(FWorkbook.ActiveSheet).U16(1).U16(600);
        FStyles.Write(out, FVersion);

        std::vector<std::size_t> offsetFields;
        // Has to agree with WriteShortText, which stores names as UTF-16 in BIFF8 and as
        // Windows-1252 in BIFF5.
        const auto characters = IsBiff8() ? TCharacterSet::Unicode : TCharacterSet::Windows1252;
        for (const std::string& name : LegalSheetNames(FWorkbook, characters)) {
            // Taken between Begin and the first field, the size is the position of the four zero
            // bytes that Content overwrites later.
            offsetFields.push_back(out.Begin(rcSheetEntry).Size());
            WriteShortText(out.U32(0).U16(0), name, FVersion);
        }
        // BIFF5 cells carry their texts themselves, so FTexts stays empty there.
        if (IsBiff8())
            FTexts.Write(out);
        out.Begin(rcEof);
        return offsetFields;
    }

    void WriteSheet(TRecordStream& out, const TWorksheet& sheet, bool active)
    {
        // Comes first because the cell records below give row and column numbers only two bytes
        // each.
        RequireFit(sheet, FLimits);
        WriteBof(out, ssWorksheet);
        WriteSizes(out, sheet);
        for (int row = 0; row < sheet.RowCount(); ++row) {
            for (int col = 0; col < sheet.ColCount(row); ++col)
                WriteCell(out, sheet, row, col);
        }
        WriteWindow(out, sheet, active);
        WriteMerges(out, sheet.Merges());
        out.Begin(rcEof);
    }

    void WriteSizes(TRecordStream& out, const TWorksheet& sheet) const
    {
        out.Begin(rcDefaultRowHeight).U16(1).U16(Twips(sheet.RowHeights.Default));

        // Each column with a width gets a record, and a last one covers the rest. With three
        // widths, the records for 0, 1 and 2 are followed by one for 3 to 255. The cap leaves
        // column 255 to that last record even when all columns have widths.
        const int sizedCols = std::min(sheet.ColWidths.Count(), cBiffCols - 1);
        for (int col = 0; col <= sizedCols; ++col) {
            out.Begin(rcColInfo).U16(col).U16(col < sizedCols ? col : cBiffCols - 1);
            out.U16(WidthUnits(sheet.ColWidths.Of(col))).U16(TStyleTable::cDefaultStyle).U32(0);
        }

        // A sheet of 65,536 rows has a count that 16 bits cannot hold, so BIFF8 states its row
        // bounds in 32. The upper bounds are one past the last row and column.
        if (IsBiff8())
            out.Begin(rcDimensions).U32(0).U32(sheet.RowCount());
        else
            out.Begin(rcDimensions).U16(0).U16(sheet.RowCount());
        out.U16(0).U16(sheet.ColCount()).U16(0);

        constexpr int fixedHeight = 0x140;
        // Goes on below the last used row as long as there are heights, but not past the format's
        // last row.
        for (int row = 0; row < std::min(std::max(sheet.RowCount(), sheet.RowHeights.Count()), FLimits.Rows); ++row) {
            out.Begin(rcRow).U16(row).U16(0).U16(sheet.ColCount(row)).U16(Twips(sheet.RowHeights.Of(row)));
            out.U32(0).U16(fixedHeight).U16(TStyleTable::cDefaultStyle);
        }
    }

    // BIFF8 texts go to the shared table and leave only their number in the cell, while BIFF5
    // texts are stored in the cell record. Looking up the style also adds it to FStyles when it is
    // new, so this has to happen before WriteGlobals.
    void WriteCell(TRecordStream& out, const TWorksheet& sheet, int row, int col)
    {
        const TCell& cell = sheet.Cell(row, col);
        // Excel 5 itself knows no merged ranges, though later programs accept them in its files.
        const int style =
            FStyles.IndexOf(IsBiff8() ? TBiffStyle::Merged(sheet, row, col) : TBiffStyle::Unmerged(sheet, row, col));
        // Writes the fields that all four cell records start with. The returned stream takes the
        // content right after them.
        const auto begin = [&](TRecord type) -> TRecordStream& { return out.Begin(type).U16(row).U16(col).U16(style); };

        if (cell.Text() && IsBiff8()) {
            begin(rcSharedLabel).U32(FTexts.IndexOf(*cell.Text()));
        } else if (cell.Text()) {
            const std::string codes = ToWindows1252(*cell.Text());
            begin(rcLabel).U16(codes.size()).Bytes(codes);
        } else if (cell.Number()) {
            begin(rcNumber).Real(*cell.Number());
        } else if (style != TStyleTable::cDefaultStyle) {
            // An empty cell needs a record only to carry its style. In the default style it is
            // left out, which keeps empty areas from swelling the file.
            begin(rcBlank);
        }
    }

    void WriteWindow(TRecordStream& out, const TWorksheet& sheet, bool active) const
    {
        constexpr int usual = 0xB4; // Headers, zeros, automatic grid colour, outline symbols.
        // The active sheet with grid lines gives 0xB4 | 0x02 | 0x600 = 0x6B6. The 0x600 bits go to
        // one sheet at most, the one whose index WriteGlobals also puts in rcWindow1.
        out.Begin(rcWindow2).U16(usual | (sheet.ShowGridLines ? 0x02 : 0) | (active ? 0x600 : 0)).U16(0).U16(0);
        // These eight bytes exist in BIFF8 alone and make its fields 18 bytes long, against 10 in
        // BIFF5.
        if (IsBiff8())
            out.U32(64).U32(0);
        out.U32(0);
    }

    void WriteMerges(TRecordStream& out, std::span<const TRect> merges) const
    {
        // A range takes 8 bytes and the count 2. BIFF8 gets 8224 / 8 - 2 = 1026 ranges in 8210
        // bytes, and BIFF5 gets 258 in 2066, so both stay within the limit.
        const std::size_t perRecord = MaxRecordSize(FVersion) / 8 - 2;
        // In BIFF8, 2000 ranges become records of 1026 and 974. Without merged cells no record is
        // written.
        while (!merges.empty()) {
            const auto some = merges.first(std::min(merges.size(), perRecord));
            out.Begin(rcMergedCells).U16(some.size());
            for (const TRect& range : some)
                out.U16(range.Top).U16(range.Bottom).U16(range.Left).U16(range.Right);
            merges = merges.subspan(some.size());
        }
    }

    const TWorkbook& FWorkbook;
    TBiffVersion FVersion;
    TFormatLimits FLimits;
    TStyleTable FStyles;
    TTextTable FTexts;
};

} // namespace

void WriteBiff8(const TWorkbook& workbook, const std::filesystem::path& path)
{
    // Two-byte row numbers reach from 0 to 65,535, which is exactly this many rows.
    constexpr TFormatLimits limits{"Excel 97-2003", 65'536, cBiffCols, 32'767};
    WriteWholeFile(path, TWorkbookWriter(workbook, TBiffVersion::Biff8, limits).Content());
}

void WriteBiff5(const TWorkbook& workbook, const std::filesystem::path& path)
{
    constexpr TFormatLimits limits{"Excel 5", 16'384, cBiffCols, 255};
    WriteWholeFile(path, TWorkbookWriter(workbook, TBiffVersion::Biff5, limits).Content());
}

} // namespace quorrel
