// What becomes of the file on disk, above all when a workbook cannot be saved.
#include "sheets/formats/file_formats.h"
#include "support/files.h"

#include <gmock/gmock.h>

#include <functional>

namespace quorrel::test {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

TWorkbook WithCell(int row, int col, const std::string& text)
{
    TWorkbook workbook;
    workbook.AddWorksheet("A-Route").SetCellText(row, col, text);
    return workbook;
}

// Starts each test with a folder that holds one file, "book", with the content "earlier". A save
// that fails must leave exactly that behind.
class Saving : public testing::Test {
protected:
    Saving() { WriteFile(Path, "earlier"); }

    void ExpectUntouched() const
    {
        EXPECT_EQ(ReadFile(Path), "earlier");
        // The count also catches a temporary file left beside the earlier one.
        EXPECT_EQ(std::distance(fs::directory_iterator(Dir.Path()), {}), 1);
    }

    // Must stay above Path, which is initialised from it.
    TTempDir Dir;
    fs::path Path = Dir / "book";
};

TEST_F(Saving, RefusesWhatTheFormatCannotHoldAndKeepsTheEarlierFile)
{
    const struct {
        TFileFormat Format;
        // These are counts, so the last valid index is one less: 65'536 rows end at row 65'535.
        int Rows, Cols, Length;
    } limits[] = {{sfExcel8, 65'536, 256, 32'767}, {sfExcel5, 16'384, 256, 255}, {sfExcel2, 16'384, 256, 255}};

    for (const auto& [format, rows, cols, length] : limits) {
        // The "é" is one character but two bytes in UTF-8. For a length of 255 this makes 255
        // characters in 256 bytes, so a limit that counted bytes would wrongly refuse it.
        const std::string longest = "é" + std::string(length - 1, 'x');
        // Each workbook breaks a single limit by one: a row too many, a column too many, or a
        // character too many.
        for (const TWorkbook& tooMuch :
             {WithCell(rows, 0, "x"), WithCell(0, cols, "x"), WithCell(0, 0, longest + 'x')}) {
            EXPECT_THAT(
                std::bind(SaveToSpreadsheetFile, tooMuch, Path, format),
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("\"A-Route\""), HasSubstr("Save the workbook as"))));
            ExpectUntouched();
        }
        // The largest sheet that fits goes to another folder, so that the earlier file is still
        // there for the next format.
        const TTempDir other;
        EXPECT_NO_THROW(SaveToSpreadsheetFile(WithCell(rows - 1, cols - 1, longest), other / "book", format));
    }
}

TEST_F(Saving, SuggestsAFormatThatHoldsTheSheet)
{
    // Column index 292 is the 293rd column, hence the number in the message.
    EXPECT_THAT([&] { SaveToSpreadsheetFile(WithCell(0, 292, "x"), Path, sfExcel8); },
                ThrowsMessage<std::runtime_error>("Sheet \"A-Route\" has 293 columns, but the Excel 97-2003 format "
                                                  "holds only 256. Save the workbook as xlsx instead."));
    // One character over the 32'767 that an xlsx cell can hold, so xlsx cannot be the suggestion
    // here.
    EXPECT_THAT([&] { SaveToSpreadsheetFile(WithCell(0, 0, std::string(32'768, 'x')), Path, sfOOXML); },
                ThrowsMessage<std::runtime_error>(HasSubstr("as ods")));
}

TEST_F(Saving, AFullDiskIsReportedAndKeepsTheEarlierFile)
{
    // The sheet's XML is many times the size of the xlsx file that it is packed into.
    TWorkbook workbook;
    TWorksheet& sheet = workbook.AddWorksheet("A-Route");
    for (int row = 0; row < 1000; ++row)
        sheet.SetCellText(row, 0, "x");

    for (int index = 0; index < std::ssize(FileFormats()); ++index) {
        const auto format = static_cast<TFileFormat>(index);
        SCOPED_TRACE(FileFormats()[format].Caption);
        const auto save = [&] { SaveToSpreadsheetFile(workbook, Path, format); };
        // Saves once without a limit to learn the finished size, then puts the earlier content
        // back.
        save();
        const std::size_t size = fs::file_size(Path);
        WriteFile(Path, "earlier");
        // Fails at the first byte, halfway and just before the end: a file of 10'000 bytes gets
        // room for 0, 5'000 and 9'980. For xlsx the last is 20'000, which the finished file would
        // fit into but its unpacked XML does not.
        for (const std::size_t room : {std::size_t{0}, size / 2, format == sfOOXML ? 2 * size : size - 20}) {
            EXPECT_THAT(FailureWithRoomFor(room, save), HasSubstr("File too large")) << room;
            ExpectUntouched();
        }
    }
}

TEST_F(Saving, NamesAPlaceThatCannotBeWritten)
{
    // The first path lies in a folder that does not exist, and the second is itself a folder.
    for (const fs::path& path : {Dir / "missing/book.csv", Dir.Path()}) {
        EXPECT_THAT([&] { SaveToSpreadsheetFile(WithCell(0, 0, "x"), path, sfCSV); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("Cannot save \"" + path.string() + '"')));
    }
    ExpectUntouched();
}

TEST_F(Saving, ReplacesAFileThroughItsLinkAndKeepsItsPermissions)
{
    // Narrower than what a new file usually gets, so a replacement that did not take over the
    // permissions would show.
    const auto ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
    fs::permissions(Path, ownerOnly);
    fs::create_symlink(Path, Dir / "link");

    SaveToSpreadsheetFile(WithCell(0, 1, "x"), Dir / "link", sfCSV);

    // The text is in column 1, so the line starts with the empty column 0 and its comma.
    EXPECT_EQ(ReadFile(Path), ",x\r\n");
    EXPECT_EQ(fs::status(Path).permissions(), ownerOnly);
    EXPECT_TRUE(fs::is_symlink(Dir / "link"));
}

} // namespace
} // namespace quorrel::test
