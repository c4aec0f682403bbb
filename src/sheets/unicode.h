// Takes UTF-8 text apart, and puts it into the encodings that spreadsheet files use.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorrel {

/// Removes the first character from a text that is not empty. A byte that is no UTF-8 reads as U+FFFD, and each
/// kind of line break as one line feed, which is all that spreadsheets know.
char32_t TakeCharacter(std::string_view& text);

void AppendUtf8(std::string& text, char32_t character);
/// The character itself, or a visible sign for one that XML and HTML have no way to write.
char32_t Printable(char32_t character);
std::optional<char> Windows1252Code(char32_t character);

std::u16string ToUtf16(std::string_view text);
/// With a question mark for each character that the code page lacks.
std::string ToWindows1252(std::string_view text);
/// Equal for two texts that differ in letter case only.
std::string FoldCase(std::string_view text);

} // namespace quorrel
