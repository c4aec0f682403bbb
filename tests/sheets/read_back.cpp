/*
 * Turns a saved workbook file back into a TWorkbook by letting other programs read it. A Python
 * script prints the content as words, which ReadWithPython takes in order: a "sheet" record opens
 * a worksheet, and the facts after it fill that sheet. An OpenDocument file is first converted to
 * xlsx by LibreOffice, then the original is read a second time for its active sheet and grid
 * lines.
 */
#include "sheets/read_back.h"

#include "support/files.h"

#include <sstream>

namespace quorrel::test {
namespace {

std::string ReadText(std::istream& in)
{
    std::string hex;
    in >> hex;
    std::string text;
    // Passes over the first character, which makes even an empty text a word that >> can read:
    // "x4142" gives "AB" and "x" gives "".
    for (std::size_t at = 1; at < hex.size(); at += 2)
        text += static_cast<char>(std::stoi(hex.substr(at, 2), nullptr, 16));
    return text;
}

template <class T>
T Read(std::istream& in)
{
    T value{};
    in >> value;
    return value;
}

TCellFormat ReadFormat(std::istream& in)
{
    const auto rgb = Read<std::string>(in);
    // Items in braces are evaluated from left to right, so the fields leave the stream in the
    // order written here. The second is read as an int, since >> into a std::uint8_t would take a
    // single character.
    return {rgb == "none" ? cNoFill : ToRgb(std::stoul(rgb, nullptr, 16)),
            static_cast<std::uint8_t>(Read<int>(in)),
            Read<bool>(in),
            Read<bool>(in),
            Read<bool>(in),
            Read<bool>(in)};
}

void ReadFact(std::istream& in, const std::string& keyword, TWorksheet& sheet)
{
    const int first = Read<int>(in);
    // Sizes have one index where the other facts have two, so they must return before the second
    // is read.
    if (keyword == "height" || keyword == "width") {
        in >> (keyword == "height" ? sheet.RowHeights : sheet.ColWidths).Custom[first];
        return;
    }
    const int second = Read<int>(in);
    if (keyword == "merge")
        sheet.MergeCells({first, second, Read<int>(in), Read<int>(in)});
    else if (keyword == "text")
        sheet.SetCellText(first, second, ReadText(in));
    else if (keyword == "number")
        sheet.SetCellNumber(first, second, Read<double>(in));
    else
        sheet.ChangeFormats(TRect::OfCell(first, second), [&in](TCellFormat& format) { format = ReadFormat(in); });
}

TWorkbook ReadWithPython(const std::filesystem::path& path, const std::string& kind)
{
    const TCommandResult result = RunCommand({"/usr/bin/python3", SourcePath("tests/sheets/read_back.py"), kind, path});
    if (result.ExitCode != 0)
        throw std::runtime_error("Cannot read " + path.string() + " as " + kind);

    TWorkbook workbook;
    std::istringstream in(result.Output);
    for (std::string keyword; in >> keyword;) {
        if (keyword != "sheet") {
            // Facts do not name their sheet: they belong to the one added last, so a "sheet"
            // record has to come first.
            ReadFact(in, keyword, workbook.Sheet(workbook.SheetCount() - 1));
            continue;
        }
        TWorksheet& sheet = workbook.AddWorksheet(ReadText(in));
        in >> sheet.ShowGridLines;
        if (Read<bool>(in))
            workbook.ActiveSheet = workbook.SheetCount() - 1;
    }
    // A word where a number belongs fails the stream and ends the loop early, with output left
    // over. Running out of words sets eof instead.
    if (!in.eof())
        throw std::runtime_error("Cannot follow what was read from " + path.string());
    return workbook;
}

TWorkbook ReadOds(const std::filesystem::path& path)
{
    TWorkbook workbook = ReadWithLibreOffice(path);
    const TWorkbook view = ReadWithPython(path, "ods-view");
    workbook.ActiveSheet = view.ActiveSheet;
    // Relies on both readings giving the same sheets in the same order.
    for (int index = 0; index < workbook.SheetCount(); ++index)
        workbook.Sheet(index).ShowGridLines = view.Sheet(index).ShowGridLines;
    return workbook;
}

} // namespace

TWorkbook ReadBack(const std::filesystem::path& path, TFileFormat format)
{
    if (format == sfOpenDocument)
        return ReadOds(path);
    const std::map<TFileFormat, std::string> kinds = {
        {sfOOXML, "xlsx"}, {sfExcel8, "biff8"}, {sfExcel5, "biff5"}, {sfExcel2, "biff2"}, {sfCSV, "csv"}};
    return ReadWithPython(path, kinds.at(format));
}

TWorkbook ReadWithLibreOffice(const std::filesystem::path& path)
{
    // With a profile of its own, it does not hand the job to the copy that another test is running.
    const TTempDir dir;
    RunCommand({"soffice", "-env:UserInstallation=file://" + (dir / "profile").string(), "--headless", "--convert-to",
                "xlsx", "--outdir", dir.Path(), path});
    // LibreOffice names its output after the input, so "book.ods" becomes "book.xlsx". The folder
    // can go on return, as the file has been read by then.
    return ReadWithPython(dir / (path.stem().string() + ".xlsx"), "xlsx");
}

} // namespace quorrel::test
