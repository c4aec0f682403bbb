// Office Open XML, through libxlsxwriter.
#include "files/files.h"
#include "sheets/formats/catalog.h"
#include "sheets/formats/containers.h"
#include "sheets/formats/limits.h"
#include "sheets/formats/writers.h"
#include "sheets/unicode.h"

#include <fmt/format.h>
#include <xlsxwriter.h>

#include <clocale>
#include <cmath>
#include <memory>

namespace quorrel {
namespace {

/// The library prints sizes and numbers with printf, which would follow a locale's decimal comma.
class TNeutralLocale {
public:
    TNeutralLocale() = default;
    TNeutralLocale(const TNeutralLocale&) = delete;
    TNeutralLocale& operator=(const TNeutralLocale&) = delete;
    ~TNeutralLocale() { freelocale(uselocale(FPrevious)); }

private:
    locale_t FPrevious = uselocale(newlocale(LC_ALL_MASK, "C", nullptr));
};

void Check(lxw_error error)
{
    if (error != LXW_NO_ERROR)
        throw std::runtime_error(fmt::format("Cannot write the xlsx file: {}", lxw_strerror(error)));
}

template <class T>
T* Allocated(T* object)
{
    Check(object ? LXW_NO_ERROR : LXW_ERROR_MEMORY_MALLOC_FAILED);
    return object;
}

bool StartsLikeEscape(std::string_view text)
{
    return text.size() >= 7 && text.starts_with("_x") && text.find_first_not_of("0123456789ABCDEFabcdef", 2) == 6 &&
           text[6] == '_';
}

/// The format writes what XML cannot as _xHHHH_, so a text that looks like that needs an escape too.
std::string Escaped(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    while (!text.empty()) {
        const bool misleading = StartsLikeEscape(text);
        const char32_t character = TakeCharacter(text);
        if (misleading || Printable(character) != character)
            escaped += fmt::format("_x{:04X}_", static_cast<int>(character));
        else
            AppendUtf8(escaped, character);
    }
    return escaped;
}

std::uint32_t Pixels(double points)
{
    return std::lround(points * 96 / 72);
}

void WriteSizes(lxw_worksheet* target, const TWorksheet& sheet)
{
    worksheet_set_default_row(target, sheet.RowHeights.Default, LXW_FALSE);
    for (const auto& [row, height] : sheet.RowHeights.Custom)
        Check(worksheet_set_row(target, row, height, nullptr));

    // The library has no default width, so one more range stands in for it.
    const TSizes& widths = sheet.ColWidths;
    for (int col = 0; col < widths.Count(); ++col)
        Check(worksheet_set_column_pixels(target, col, col, Pixels(widths.Of(col)), nullptr));
    if (widths.Count() < sheet.ColCount())
        Check(worksheet_set_column_pixels(target, widths.Count(), LXW_COL_MAX - 1, Pixels(widths.Default), nullptr));
}

/// The library stages each part in a temporary file. Beside the workbook, those need room on no second disk.
lxw_workbook* NewWorkbook(const std::filesystem::path& path)
{
    std::string folder = path.parent_path();
    lxw_workbook_options options{.tmpdir = folder.data()};
    return Allocated(workbook_new_opt(path.c_str(), &options));
}

/// Whether the XML goes on to the end tag of its root, which is the first element after the declaration.
bool IsWhole(std::string_view xml)
{
    const std::size_t root = xml.find('<', 1);
    if (root == std::string_view::npos)
        return false;
    const std::string_view name = xml.substr(root + 1, xml.find_first_of(" >", root) - root - 1);
    const std::string_view lastTag = xml.substr(xml.rfind('<'));
    const bool isEmptyRoot = xml.rfind('<') == root && lastTag.find("/>") != std::string_view::npos;
    return isEmptyRoot || lastTag.starts_with(fmt::format("</{}>", name));
}

/// The library overlooks a failed write to a staged part, packs what there is of it, and does not keep errno.
void CheckWritten(const std::filesystem::path& path, lxw_error error)
{
    std::size_t lastSize = 0;
    const auto isWhole = [&](std::string_view xml) {
        lastSize = xml.size();
        return IsWhole(xml);
    };
    if (error == LXW_NO_ERROR && AllZipMembers(path, isWhole))
        return;

    // Asking the disk for more than it took of that part brings out its reason.
    TOutputFile spoilt(path, "ab");
    spoilt.Write(std::string(lastSize + (1 << 20), ' '));
    spoilt.Close();
    Check(error);
    throw std::system_error(std::make_error_code(std::errc::io_error));
}

class TXlsxWriter {
public:
    explicit TXlsxWriter(const std::filesystem::path& path) : FBook(NewWorkbook(path), lxw_workbook_free)
    {
        Describe(STAILQ_FIRST(FBook->formats), TCellFormat()); // That of cells which have none.
    }

    void AddSheet(const TWorksheet& sheet, const std::string& name, bool active)
    {
        lxw_worksheet* target = Allocated(workbook_add_worksheet(FBook.get(), name.c_str()));
        if (active)
            worksheet_activate(target);
        if (!sheet.ShowGridLines)
            worksheet_gridlines(target, LXW_HIDE_ALL_GRIDLINES);
        WriteSizes(target, sheet);
        for (const TRect& range : sheet.Merges())
            Check(worksheet_merge_range(target, range.Top, range.Left, range.Bottom, range.Right, "", nullptr));
        for (int row = 0; row < sheet.RowCount(); ++row) {
            for (int col = 0; col < sheet.ColCount(row); ++col)
                Check(WriteCell(target, sheet, row, col));
        }
    }

    lxw_error Close() { return workbook_close(FBook.release()); }

private:
    lxw_error WriteCell(lxw_worksheet* target, const TWorksheet& sheet, int row, int col)
    {
        const TCell& cell = sheet.Cell(row, col);
        lxw_format* format = Shared(sheet.ShownFormat(row, col));
        if (const std::string* text = cell.Text())
            return worksheet_write_string(target, row, col, Escaped(*text).c_str(), format);
        if (const double* number = cell.Number())
            return worksheet_write_number(target, row, col, *number, format);
        return worksheet_write_blank(target, row, col, format);
    }

    lxw_format* Shared(const TCellFormat& format)
    {
        if (format == TCellFormat())
            return nullptr;
        const int index = FCatalog.IndexOf(format);
        if (index == std::ssize(FFormats))
            Describe(FFormats.emplace_back(Allocated(workbook_add_format(FBook.get()))), format);
        return FFormats[index];
    }

    static void Describe(lxw_format* target, const TCellFormat& format)
    {
        format_set_font_name(target, std::string(cSheetFont).c_str());
        format_set_font_size(target, format.FontSize);
        if (format.Bold)
            format_set_bold(target);
        if (format.HasFill())
            format_set_bg_color(target, format.Background == 0 ? LXW_COLOR_BLACK + 0u : ToRgb(format.Background));
        if (format.Bordered)
            format_set_border(target, LXW_BORDER_THIN);
        if (format.WordWrap)
            format_set_text_wrap(target);
        if (format.Centred) {
            format_set_align(target, LXW_ALIGN_CENTER);
            format_set_align(target, LXW_ALIGN_VERTICAL_CENTER);
        }
    }

    std::unique_ptr<lxw_workbook, decltype(&lxw_workbook_free)> FBook;
    TCatalog<TCellFormat> FCatalog;
    std::vector<lxw_format*> FFormats; ///< By index in FCatalog; owned by FBook.
};

} // namespace

void WriteXlsx(const TWorkbook& workbook, const std::filesystem::path& path)
{
    const TNeutralLocale locale;
    const std::vector<std::string> names = LegalSheetNames(workbook);
    TXlsxWriter writer(path);
    for (int index = 0; index < workbook.SheetCount(); ++index) {
        RequireFit(workbook.Sheet(index), cXlsxLimits);
        writer.AddSheet(workbook.Sheet(index), names[index], index == workbook.ActiveSheet);
    }
    CheckWritten(path, writer.Close());
}

} // namespace quorrel
