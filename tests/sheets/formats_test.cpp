// What each file format carries, as other programs read it.
#include "sheets/read_back.h"
#include "sheets/sheet_checks.h"
#include "support/files.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <clocale>

namespace quorrel::test {
namespace {

using testing::ElementsAre;

void SetFormat(TWorksheet& sheet, int row, int col, const TCellFormat& wanted)
{
    sheet.ChangeFormats(TRect::OfCell(row, col), [&](TCellFormat& format) { format = wanted; });
}

TWorkbook Sample()
{
    TWorkbook workbook;
    workbook.AddWorksheet("First <&> \"é\"").SetCellText(1, 1, "plain");

    TWorksheet& sheet = workbook.AddWorksheet("Second");
    workbook.ActiveSheet = 1;
    sheet.ShowGridLines = false;
    sheet.RowHeights = {.Default = 20, .Custom = {{0, 45}, {2, 10.5}}};
    sheet.ColWidths = {.Default = 10, .Custom = {{0, 30}, {1, 250}}};
    sheet.MergeCells({0, 0, 3, 1});
    sheet.SetCellText(0, 0, "Title");
    SetFormat(sheet, 0, 0, {0xE0E0E0, 24, true, true, true, true});
    sheet.SetCellNumber(2, 0, -2.5);
    SetFormat(sheet, 2, 0, {.Background = 0x7AA0FF, .Bordered = true});
    sheet.SetCellNumber(2, 1, 2'147'483'647);
    SetFormat(sheet, 2, 1, {.FontSize = 8, .Bold = true, .Centred = true});
    SetFormat(sheet, 2, 4, {.Background = 0x00FFFF, .WordWrap = true});
    for (int row = 3; const char* text : {"=1+1", "007", "a, \"quoted\" <b> & 'c'", "two\nlines\n\nand more",
                                          "  spaced   out ", "Zürich – 5 €", "_x0041_", "{| [[link]] |}"})
        sheet.SetCellText(row++, 1, text);
    SetFormat(sheet, 6, 1, {.WordWrap = true});
    return workbook;
}

TWorkbook OneCell(const std::string& text)
{
    TWorkbook workbook;
    workbook.AddWorksheet("S").SetCellText(0, 0, text);
    return workbook;
}

class Formats : public testing::Test {
protected:
    std::filesystem::path Save(const TWorkbook& workbook, TFileFormat format) const
    {
        const auto path = Dir / ("book" + std::string(FileFormats()[format].Pattern.substr(1)));
        SaveToSpreadsheetFile(workbook, path, format);
        return path;
    }

    TWorkbook RoundTrip(const TWorkbook& workbook, TFileFormat format) const
    {
        return ReadBack(Save(workbook, format), format);
    }

    TTempDir Dir;
};

/// Switches the process to a decimal comma, as the client does for many of its users.
class TDecimalComma {
public:
    TDecimalComma()
    {
        RunCommand({"localedef", "-i", "de_DE", "-f", "ISO-8859-1", FDir / "de_DE"});
        setenv("LOCPATH", FDir.Path().c_str(), 1);
        std::setlocale(LC_NUMERIC, "de_DE");
        unsetenv("LOCPATH");
    }
    ~TDecimalComma() { std::setlocale(LC_NUMERIC, "C"); }

private:
    TTempDir FDir;
};

class EachFormat : public Formats, public testing::WithParamInterface<TFileFormat> {};

TEST_P(EachFormat, CarriesAllItCanEvenUnderADecimalComma)
{
    std::filesystem::path path;
    {
        const TDecimalComma locale;
        path = Save(Sample(), GetParam());
        ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    }
    ExpectCarried(ReadBack(path, GetParam()), Sample(), GetParam());
}

constexpr std::array cFormatNames{"Xlsx", "Biff8", "Biff5", "Biff2", "Ods", "Csv"};
INSTANTIATE_TEST_SUITE_P(, EachFormat, testing::Values(sfOOXML, sfExcel8, sfExcel5, sfExcel2, sfOpenDocument, sfCSV),
                         [](const auto& test) { return cFormatNames[test.param]; });

TEST_F(Formats, LibreOfficeOpensEveryBinaryFormat)
{
    for (const TFileFormat format : {sfExcel8, sfExcel5, sfExcel2}) {
        const TWorkbook read = ReadWithLibreOffice(Save(Sample(), format));
        const TWorksheet& sheet = read.Sheet(read.SheetCount() - 1);
        EXPECT_EQ(sheet.Cell(0, 0).AsText(), "Title") << format;
        EXPECT_EQ(sheet.Cell(0, 0).Format.FontSize, 24) << format;
        EXPECT_FALSE(sheet.ShowGridLines) << format;
        EXPECT_EQ(sheet.Cell(2, 0).AsText(), "-2.5") << format;
        EXPECT_EQ(sheet.Cell(3, 1).AsText(), "=1+1") << format;
        EXPECT_EQ(sheet.Cell(8, 1).AsText(), "Zürich – 5 €") << format;
    }
}

TEST_F(Formats, KeepOrStandInForUnusualCharacters)
{
    using namespace std::string_literals;
    const std::string text = "Ω東😀 \x01\0 a\r\nb\rc"s;
    const std::pair<TFileFormat, std::string> cases[] = {
        {sfOOXML, "Ω東😀 _x0001__x0000_ a\nb\nc"}, // The format's own escapes, which openpyxl leaves as they are.
        {sfExcel8, "Ω東😀 \x01\0 a\nb\nc"s},
        {sfExcel5, "??? \x01\0 a\nb\nc"s},
        {sfExcel2, "??? \x01\0 a\nb\nc"s},
        {sfOpenDocument, "Ω東😀 ␁␀ a\nb\nc"},
        {sfCSV, text},
    };
    for (const auto& [format, expected] : cases)
        EXPECT_EQ(RoundTrip(OneCell(text), format).Sheet(0).Cell(0, 0).AsText(), expected) << format;
    EXPECT_EQ(RoundTrip(OneCell("bad \xFF\xE2\x82"), sfOOXML).Sheet(0).Cell(0, 0).AsText(), "bad ���");
}

TEST_F(Formats, Biff8ContinuesLongTablesInFurtherRecords)
{
    TWorkbook workbook;
    TWorksheet& sheet = workbook.AddWorksheet("S");
    for (int row = 0; row < 3000; ++row) {
        sheet.SetCellText(row, 0, fmt::format("{}😀{}😀😀😀", row, std::string(row % 17, 'x')));
        sheet.MergeCells({0, row, 1, row});
    }
    sheet.SetCellText(0, 2, std::string(32'767, 'y'));
    ExpectCarried(RoundTrip(workbook, sfExcel8), workbook, sfExcel8);
}

TEST_F(Formats, SheetNamesBecomeLegalAndStayUnique)
{
    const std::string thirty(30, 'n');
    TWorkbook workbook;
    for (const std::string& name :
         std::vector<std::string>{"a/b", "A_B", "[x]:*?\\", "'q'", "", thirty + "12", thirty + "13", "Ω", "東"})
        workbook.AddWorksheet(name).SetCellNumber(0, 0, 1);

    for (const TFileFormat format : {sfOOXML, sfExcel8, sfExcel5, sfOpenDocument}) {
        const bool unicode = format != sfExcel5;
        EXPECT_THAT(SheetNames(RoundTrip(workbook, format)),
                    ElementsAre("a_b (2)", "A_B", "_x_____", "_q_", "Sheet", thirty + "1",
                                std::string(27, 'n') + " (2)", unicode ? "Ω" : "_", unicode ? "東" : "_ (2)"))
            << format;
    }
}

TEST_F(Formats, WikiHasATableUnderEachSheetsName)
{
    TWorkbook workbook = OneCell("{{a|b}} [[c]] <d> ''e'' !! ~~~~\r\n* f & __TOC__");
    TWorksheet& sheet = workbook.AddWorksheet("=Two=");
    sheet.ShowGridLines = false;
    sheet.RowHeights.Default = 20;
    sheet.MergeCells({0, 0, 1, 1});
    sheet.SetCellText(0, 0, "Zürich");
    SetFormat(sheet, 0, 0, {0x7AA0FF, 24, true, true, true, true});
    sheet.SetCellNumber(1, 2, -1);

    EXPECT_EQ(ReadFile(Save(workbook, sfWikiTable_WikiMedia)),
              "== S ==\n"
              "{| class=\"wikitable\" style=\"border-collapse:collapse;font-family:Arial;font-size:10pt;\"\n"
              "|- style=\"height:12.75pt;\"\n"
              "| style=\"width:48pt;min-width:48pt;\" | &#123;&#123;a&#124;b&#125;&#125; &#91;&#91;c&#93;&#93; "
              "&#60;d&#62; &#39;&#39;e&#39;&#39; &#33;&#33; &#126;&#126;&#126;&#126;<br />* f &#38; "
              "&#95;&#95;TOC&#95;&#95;\n"
              "|}\n\n"
              "== &#61;Two&#61; ==\n"
              "{| style=\"border-collapse:collapse;font-family:Arial;font-size:10pt;\"\n"
              "|- style=\"height:20pt;\"\n"
              "| colspan=\"2\" rowspan=\"2\" style=\"background:#FFA07A;border:1px solid #000;font-weight:bold;"
              "font-size:24pt;text-align:center;\" | Zürich\n"
              "| style=\"width:48pt;min-width:48pt;\" |\n"
              "|- style=\"height:20pt;\"\n"
              "| -1\n"
              "|}\n\n");
}

} // namespace
} // namespace quorrel::test
