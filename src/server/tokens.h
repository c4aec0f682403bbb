// The tokens of the users who have logged in. They live in memory only, so a restart forgets them.
#pragma once

#include "model/records.h"

#include <chrono>
#include <map>
#include <mutex>
#include <optional>

namespace quorrel {

struct TLogin {
    TID UserID = 0;
    std::string PasswordHash; ///< As it was stored when the user logged in.

    bool operator==(const TLogin&) const = default;
};

/// Safe to use from several threads.
class TTokens {
public:
    using TTime = std::chrono::steady_clock::time_point;
    static constexpr std::chrono::hours cMaxIdle{12};
    /// One more pushes out that user's longest unused.
    static constexpr std::size_t cMaxPerUser = 1000;

    TTokens();

    std::string Issue(const TLogin& login, TTime now);
    /// Counts as a use of the token.
    std::optional<TLogin> LoginOf(std::string_view token, TTime now);
    /// Ends every token that the user got with that password.
    void Revoke(const TLogin& login);

private:
    struct TEntry {
        TLogin Login;
        TTime LastUsed;
    };

    void MakeRoom(TID userID, TTime now);

    std::mutex FMutex;
    /// By the token's hash, so that the time of a lookup says nothing about the tokens.
    std::map<std::string, TEntry> FLogins;
};

} // namespace quorrel
