// Small text helpers. Letter case concerns ASCII only; every other byte of a UTF-8 text passes unchanged.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorrel {

std::string UpperCase(std::string text);
/// Without the spaces and control characters at both ends.
std::string Trim(std::string_view text);
/// The pieces between any of the separator characters, without the empty ones. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators);

/// A decimal integer with an optional sign and nothing else.
std::optional<std::int64_t> ParseInteger(std::string_view text);
/// With at least `digits` digits behind the sign: 7 and 2 give "07".
std::string PadNumber(std::int64_t value, int digits);

// These two write the decimal separator of the user's locale.
/// Up to 15 significant digits and no trailing zeros: "12.5".
std::string GeneralNumber(double value);
std::string FixedNumber(double value, int decimals);

/// Seconds since 1970 as local "yyyy-mm-dd hh:nn" whatever the locale; empty for a value below 1.
std::string TimeStampStr(std::int64_t stamp);

std::string BoolToStrYN(bool value);
/// "name in 1.25 ms", for a timer started at the given moment.
std::string GetTestSpeed(std::string_view name, std::optional<std::chrono::steady_clock::time_point> started);

} // namespace quorrel
