// The tokens of the users who have logged in. They live in memory only, so a restart forgets them.
#pragma once

#include "model/records.h"

#include <chrono>
#include <map>
#include <mutex>
#include <optional>

namespace quorrel {

/// Safe to use from several threads.
class TTokens {
public:
    using TTime = std::chrono::steady_clock::time_point;
    static constexpr std::chrono::hours cMaxIdle{12};
    /// One more pushes out that user's longest unused.
    static constexpr std::size_t cMaxPerUser = 1000;

    TTokens();

    std::string Issue(TID userID, TTime now);
    /// Counts as a use of the token.
    std::optional<TID> UserOf(std::string_view token, TTime now);

private:
    struct TLogin {
        TID UserID;
        TTime LastUsed;
    };

    void MakeRoom(TID userID, TTime now);

    std::mutex FMutex;
    /// By the token's hash, so that the time of a lookup says nothing about the tokens.
    std::map<std::string, TLogin> FLogins;
};

} // namespace quorrel
