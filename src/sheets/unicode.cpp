/*
 * Decodes UTF-8 one character at a time and converts it to UTF-16, Windows-1252 or a case-folded
 * form. The conversions loop over TakeCharacter until the view is empty, so they treat line ends
 * and broken bytes alike. Printable and Windows1252Code map single characters, and AppendUtf8
 * encodes them again.
 */
#include "sheets/unicode.h"

#include <glib.h>

#include <memory>

namespace quorrel {
namespace {

constexpr char32_t cReplacement = 0xFFFD;
constexpr char32_t cControlPictures = 0x2400;

/// The codes 0x80 to 0x9F, where Windows-1252 differs from Unicode. Five of them are unassigned.
constexpr std::u32string_view cWindowsExtras = U"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
// The position in this table gives the code, so a lost or added character would shift those after
// it.
static_assert(cWindowsExtras.size() == 32);

} // namespace

// The text must not be empty. At least one byte is removed each time, so loops over it end.
char32_t TakeCharacter(std::string_view& text)
{
    char32_t character = static_cast<unsigned char>(text.front());
    std::size_t length = 1;
    if (character == '\r') {
        character = '\n';
        length = text.starts_with("\r\n") ? 2 : 1;
    } else if (character >= 0x80) {
        character = g_utf8_get_char_validated(text.data(), std::ssize(text));
        // GLib reports broken or incomplete input as values beyond Unicode, which fail this test.
        // Just one byte is then skipped: the bytes E2 82 alone give two replacement characters.
        if (g_unichar_validate(character))
            length = g_unichar_to_utf8(character, nullptr);
        else
            character = cReplacement;
    }
    text.remove_prefix(length);
    return character;
}

void AppendUtf8(std::string& text, char32_t character)
{
    if (character < 0x80) {
        text += static_cast<char>(character);
        return;
    }
    char bytes[6];
    text.append(bytes, g_unichar_to_utf8(character, bytes));
}

char32_t Printable(char32_t character)
{
    // Each control character has its picture at the same offset, so U+0001 becomes U+2401.
    if (character < ' ' && character != '\t' && character != '\n')
        return cControlPictures + character;
    return character == 0xFFFE || character == 0xFFFF ? cReplacement : character;
}

std::optional<char> Windows1252Code(char32_t character)
{
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
        return static_cast<char>(character);
    // The unassigned codes stand in the table as themselves, so values up to 0xFF are not looked
    // up and give no result.
    const auto extra = character > 0xFF ? cWindowsExtras.find(character) : std::u32string_view::npos;
    if (extra == std::u32string_view::npos)
        return std::nullopt;
    return static_cast<char>(0x80 + extra);
}

std::u16string ToUtf16(std::string_view text)
{
    std::u16string units;
    units.reserve(text.size());
    while (!text.empty()) {
        const char32_t character = TakeCharacter(text);
        if (character <= 0xFFFF) {
            units += static_cast<char16_t>(character);
        } else {
            // U+1F600 becomes D83D DE00: less 0x10000 it is 0xF600, whose upper bits are 0x3D and
            // lower ten 0x200. The subtraction leaves the lower ten bits alone, so the next line
            // omits it.
            units += static_cast<char16_t>(0xD800 + ((character - 0x10000) >> 10));
            units += static_cast<char16_t>(0xDC00 + (character & 0x3FF));
        }
    }
    return units;
}

std::string ToWindows1252(std::string_view text)
{
    std::string codes;
    while (!text.empty())
        codes += Windows1252Code(TakeCharacter(text)).value_or('?');
    return codes;
}

std::string FoldCase(std::string_view text)
{
    // GLib needs valid, zero-terminated UTF-8. Printable turns a zero character into a symbol, so
    // the text is not cut short there.
    std::string valid;
    while (!text.empty())
        AppendUtf8(valid, Printable(TakeCharacter(text)));
    const std::unique_ptr<char, decltype(&g_free)> folded(g_utf8_casefold(valid.c_str(), -1), g_free);
    return folded.get();
}

} // namespace quorrel
