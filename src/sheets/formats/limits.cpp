/*
 * Checks sheets against the limits of a file format and derives sheet names that it accepts.
 * RequireFit reports the first excess found: columns, then rows, then cell texts row by row.
 * LegalSheetNames reserves the folded names of the whole workbook before it changes one, so that a
 * repaired name cannot take the name of a later sheet.
 */
#include "sheets/formats/limits.h"

#include "sheets/unicode.h"

#include <fmt/format.h>

#include <optional>
#include <stdexcept>
#include <unordered_set>

namespace quorrel {
namespace {

constexpr std::size_t cMaxNameLength = 31; // In UTF-16 units.
constexpr std::u32string_view cNotInNames = U"[]:*?/\\";

bool IsLonger(const std::string* text, std::size_t limit)
{
    // No text has more UTF-16 units than UTF-8 bytes, which spares nearly all the conversion.
    return text && text->size() > limit && ToUtf16(*text).size() > limit;
}

/// What the sheet has too much of.
std::optional<std::string> FindExcess(const TWorksheet& sheet, const TFormatLimits& limits)
{
    if (sheet.ColCount() > limits.Cols)
        return fmt::format("{} columns, but the {} format holds only {}", sheet.ColCount(), limits.Name, limits.Cols);
    if (sheet.RowCount() > limits.Rows)
        return fmt::format("{} rows, but the {} format holds only {}", sheet.RowCount(), limits.Name, limits.Rows);
    for (int row = 0; row < sheet.RowCount(); ++row) {
        for (int col = 0; col < sheet.ColCount(row); ++col) {
            if (const std::string* text = sheet.Cell(row, col).Text(); IsLonger(text, limits.CellLength)) {
                return fmt::format("a text of {} characters in row {}, but the {} format holds only {} in a cell",
                                   ToUtf16(*text).size(), row + 1, limits.Name, limits.CellLength);
            }
        }
    }
    return std::nullopt;
}

bool IsLegalInName(char32_t character, TCharacterSet characters)
{
    // The first test is needed because Printable leaves tabs and line feeds as they are.
    return character >= ' ' && Printable(character) == character && cNotInNames.find(character) == cNotInNames.npos &&
           (characters == TCharacterSet::Unicode || Windows1252Code(character));
}

std::string LegalName(std::string_view name, TCharacterSet characters, const std::string& suffix = {})
{
    std::string legal;
    // The suffix counts from the start, so a cut falls on the name and not on the number: " (2)"
    // takes 4 of the 31 units and leaves 27. A character above 0xFFFF takes two units and is
    // dropped whole if only one is left.
    for (std::size_t length = suffix.size(); !name.empty();) {
        const char32_t character = TakeCharacter(name);
        length += character > 0xFFFF ? 2 : 1;
        if (length > cMaxNameLength)
            break;
        AppendUtf8(legal, IsLegalInName(character, characters) ? character : '_');
    }
    if (legal.empty())
        legal = "Sheet";
    // Apostrophes are replaced at the ends only. In UTF-8 a byte equal to an apostrophe is that
    // character, so looking at single bytes is enough.
    for (char* end : {&legal.front(), &legal.back()}) {
        if (*end == '\'')
            *end = '_';
    }
    return legal + suffix;
}

} // namespace

void RequireFit(const TWorksheet& sheet, const TFormatLimits& limits)
{
    if (const auto excess = FindExcess(sheet, limits)) {
        // The advice is xlsx unless the sheet exceeds that too, which leaves ods.
        throw std::runtime_error(fmt::format("Sheet \"{}\" has {}. Save the workbook as {} instead.", sheet.Name(),
                                             *excess, FindExcess(sheet, cXlsxLimits) ? "ods" : cXlsxLimits.Name));
    }
}

std::vector<std::string> LegalSheetNames(const TWorkbook& workbook, TCharacterSet characters)
{
    std::unordered_set<std::string> taken;
    for (const TWorksheet& sheet : workbook.Sheets())
        taken.insert(FoldCase(sheet.Name()));

    std::vector<std::string> names;
    for (const TWorksheet& sheet : workbook.Sheets()) {
        std::string name = LegalName(sheet.Name(), characters);
        // An unchanged name is in the set already and must not be tested against itself. With
        // sheets "a_b" and "a:b", the second becomes "a_b", finds that taken, and ends as "a_b
        // (2)".
        for (int copy = 2; name != sheet.Name() && !taken.insert(FoldCase(name)).second; ++copy)
            name = LegalName(sheet.Name(), characters, fmt::format(" ({})", copy));
        names.push_back(std::move(name));
    }
    return names;
}

} // namespace quorrel
