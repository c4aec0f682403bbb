// How an edit says no.
#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <stdexcept>

namespace quorrel {

/// The edit cannot be made as asked. The text is meant for the user.
class TEditRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr std::int64_t cMaxPortCount = 20'000;

/// Refuses a count that can only be a slip of the finger. `what` is "fibres" or "ports".
inline void CheckPortCount(std::int64_t count, std::string_view what)
{
    if (count > cMaxPortCount)
        throw TEditRefused(fmt::format("The number of {} cannot be more than {}", what, cMaxPortCount));
}

} // namespace quorrel
