/*
 * Turns values into display text and takes texts apart. GeneralNumber and FixedNumber format with
 * fmt, then pass through Localized; the other functions ignore the locale's number format. Split
 * returns views, so its source text must outlive them.
 */
#include "model/text.h"

#include <fmt/format.h>

#include <charconv>
#include <clocale>
#include <ctime>

namespace quorrel {
namespace {

// fmt writes a point whatever the locale, so "12.5" becomes "12,5" under a decimal comma. Text
// without a point passes unchanged.
std::string Localized(std::string number)
{
    if (const auto point = number.find('.'); point != std::string::npos)
        number.replace(point, 1, std::localeconv()->decimal_point);
    return number;
}

} // namespace

std::string UpperCase(std::string text)
{
    for (char& c : text) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

std::string Trim(std::string_view text)
{
    // As a signed char, the bytes of non-ASCII letters would be negative and count as blank.
    const auto blank = [](unsigned char c) { return c <= ' '; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separators)
{
    std::vector<std::string_view> pieces;
    for (auto start = text.find_first_not_of(separators); start != text.npos;) {
        const auto end = text.find_first_of(separators, start);
        // For the last piece `end` is npos: substr clamps the length and the next search ends the
        // loop.
        pieces.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

std::optional<std::int64_t> ParseInteger(std::string_view text)
{
    // std::from_chars takes a minus but no plus. The second test keeps "+-5" from being read as
    // -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // Empty text, trailing characters and overflow all end here.
    if (result.ec != std::errc() || result.ptr != end)
        return std::nullopt;
    return value;
}

std::string PadNumber(std::int64_t value, int digits)
{
    // The width includes the sign: -7 with 2 digits needs 3 for "-07".
    return fmt::format("{:0{}}", value, value < 0 ? digits + 1 : digits);
}

std::string GeneralNumber(double value)
{
    return Localized(fmt::format("{:.15g}", value));
}

std::string FixedNumber(double value, int decimals)
{
    return Localized(fmt::format("{:.{}f}", value, decimals));
}

std::string TimeStampStr(std::int64_t stamp)
{
    const std::time_t time = stamp;
    std::tm local{};
    if (stamp < 1 || !localtime_r(&time, &local))
        return {};
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}", local.tm_year + std::int64_t{1900}, local.tm_mon + 1,
                       local.tm_mday, local.tm_hour, local.tm_min);
}

std::string BoolToStrYN(bool value)
{
    return value ? "Y" : "N";
}

std::string GetTestSpeed(std::string_view name, std::optional<std::chrono::steady_clock::time_point> started)
{
    if (!started)
        return "Timer not assigned";
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - *started;
    return fmt::format("{} in {:.2f} ms", name, elapsed.count());
}

} // namespace quorrel
