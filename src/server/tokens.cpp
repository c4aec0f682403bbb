/*
 * Issues random login tokens and finds the login that belongs to one. Only a token's hash is kept,
 * so the token itself exists nowhere here once Issue has returned it. One mutex guards the map in
 * all public calls.
 */
#include "server/tokens.h"

#include <fmt/format.h>
#include <sodium.h>

namespace quorrel {
namespace {

// Without a key, equal tokens give equal hashes, which the lookup needs. The result is raw bytes,
// not text.
std::string Hash(std::string_view token)
{
    unsigned char hash[crypto_generichash_BYTES];
    crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(token.data()), token.size(), nullptr,
                       0);
    return {std::begin(hash), std::end(hash)};
}

} // namespace

TTokens::TTokens()
{
    if (sodium_init() < 0)
        throw std::runtime_error("The cryptography library could not be started");
}

std::string TTokens::Issue(const TLogin& login, TTime now)
{
    unsigned char random[32];
    randombytes_buf(random, sizeof random);
    // Two digits for each byte, so 10 becomes "0a" and a token has 64 characters.
    std::string token = fmt::format("{:02x}", fmt::join(random, ""));

    const std::lock_guard lock(FMutex);
    MakeRoom(login.UserID, now);
    FLogins[Hash(token)] = {login, now};
    return token;
}

std::optional<TLogin> TTokens::LoginOf(std::string_view token, TTime now)
{
    const std::lock_guard lock(FMutex);
    const auto login = FLogins.find(Hash(token));
    // An entry that has expired is refused here but stays in the map until the next Issue clears
    // it out.
    if (login == FLogins.end() || now - login->second.LastUsed > cMaxIdle)
        return std::nullopt;
    login->second.LastUsed = now;
    return login->second.Login;
}

void TTokens::Revoke(const TLogin& login)
{
    const std::lock_guard lock(FMutex);
    std::erase_if(FLogins, [&login](const auto& entry) { return entry.second.Login == login; });
}

// The caller must hold FMutex. With 1000 live tokens, the user's longest unused goes and the new
// one makes it 1000 again.
void TTokens::MakeRoom(TID userID, TTime now)
{
    std::erase_if(FLogins, [now](const auto& login) { return now - login.second.LastUsed > cMaxIdle; });
    std::size_t count = 0;
    auto oldest = FLogins.end();
    // The first match is taken without a comparison, because oldest is still end() then and must
    // not be dereferenced.
    for (auto login = FLogins.begin(); login != FLogins.end(); ++login) {
        if (login->second.Login.UserID == userID && (++count == 1 || login->second.LastUsed < oldest->second.LastUsed))
            oldest = login;
    }
    if (count >= cMaxPerUser)
        FLogins.erase(oldest);
}

} // namespace quorrel
