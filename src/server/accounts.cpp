/*
 * Verifies and stores passwords, and decides which changes a user may make. Authenticate returns
 * the stored hash along with the user's ID, and HasNewPassword later compares that hash with the
 * database to notice a changed password. TRights reads the role once, when constructed, and its
 * checks then throw TRefusal for what the role does not permit. SetPassword consults no role, so
 * that is up to its caller.
 */
#include "server/accounts.h"

#include <fmt/format.h>
#include <md5.h>
#include <sodium.h>

namespace quorrel {
namespace {

// May be called repeatedly: sodium_init returns 1 when the library is already running, and only a
// negative result is a failure.
void StartSodium()
{
    if (sodium_init() < 0)
        throw std::runtime_error("The cryptography library could not be started");
}

// The result contains its own random salt and cost settings, so nothing else needs storing.
// Hashing the same password twice gives different strings, so a password has to be verified and
// cannot be compared by hashing it again.
std::string HashPassword(const std::string& password)
{
    StartSodium();
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::runtime_error("Not enough memory to hash the password");
    return hash;
}

bool PasswordMatches(const std::string& stored, std::string_view password)
{
    StartSodium();
    if (stored.starts_with(crypto_pwhash_STRPREFIX))
        return crypto_pwhash_str_verify(stored.c_str(), password.data(), password.size()) == 0;

    // Older rows hold the password's MD5 digest in lower-case hexadecimal.
    char digest[MD5_DIGEST_STRING_LENGTH];
    MD5Data(reinterpret_cast<const std::uint8_t*>(password.data()), password.size(), digest);
    // The buffer counts the closing zero, hence the - 1. The length is tested first, which keeps
    // the comparison within `stored` and rejects an empty one.
    return stored.size() == sizeof digest - 1 && sodium_memcmp(stored.data(), digest, stored.size()) == 0;
}

[[noreturn]] void Forbid(const std::string& reason)
{
    throw TRefusal(hsForbidden, reason);
}

} // namespace

std::optional<TLogin> Authenticate(TDatabase& database, std::string_view userName, std::string_view password)
{
    bool hashed = false;
    TStatement users(database, "SELECT ID, UPass FROM Users WHERE UName = ? ORDER BY ID", {std::string(userName)});
    // Several rows may bear the same name; they are tried by ascending ID and the first whose
    // password fits wins.
    while (users.Step()) {
        const std::string stored(users.Text(1));
        if (PasswordMatches(stored, password))
            return TLogin{users.Integer(0), stored};
        // Notes that a slow verification has already been paid for, so the refusal need not spend
        // that time again.
        hashed = hashed || stored.starts_with(crypto_pwhash_STRPREFIX);
    }
    if (!hashed)
        HashPassword(std::string(password)); // Or the time of the refusal would tell which names exist.
    return std::nullopt;
}

bool HasNewPassword(TDatabase& database, const TLogin& login)
{
    TStatement user(database, "SELECT UPass FROM Users WHERE ID = ?", {login.UserID});
    // A deleted user has no row and gives false here; TRights is what reports that case.
    return user.Step() && user.Text(0) != login.PasswordHash;
}

void SetPassword(TSqliteStore& store, const std::string& userName, const std::string& password, bool admin)
{
    if (userName.empty() || password.empty())
        throw std::runtime_error(userName.empty() ? "The user name is empty" : "The password is empty");
    const std::string hash = HashPassword(password); // Slow, so before the database is locked.

    // The look-up and both writes share one transaction, so the user cannot change in between.
    TTransaction transaction(store.Database(), TTransaction::tkWrite);
    const auto found = store.RetrieveList<TOrmUsers>("UName = ?", {userName});
    if (found.empty() && !admin)
        throw std::runtime_error(fmt::format("There is no user \"{}\". With --admin it is created", userName));

    TOrmUsers user = found.empty() ? TOrmUsers{.UName = userName} : found.front();
    if (admin)
        user.URole = cRoleAdmin;
    const TOutcome outcome = found.empty() ? store.Add(user) : store.Update(user, "URole");
    // A new user's ID has to come from the outcome, because Add takes the row as const and cannot
    // fill it in.
    TStatement(store.Database(), "UPDATE Users SET UPass = ? WHERE ID = ?",
               {hash, found.empty() ? outcome.ID : user.ID})
        .Step();
    transaction.Commit();
}

TRights::TRights(TDatabase& database, TID userID) : FUserID(userID)
{
    // Without a row FRole stays empty, which the checks below take to mean a deleted user.
    if (TStatement user(database, "SELECT URole FROM Users WHERE ID = ?", {userID}); user.Step())
        FRole = user.Text(0);
}

void TRights::CheckMayEdit() const
{
    if (!FRole)
        Forbid("Your user has been deleted");
    if (*FRole == cRoleReader)
        Forbid("A reader may not change records");
}

void TRights::Check(const TChange& change) const
{
    // A deleted user always throws in CheckMayEdit, so FRole can be dereferenced below.
    if (change.Table != &TOrmUsers::Table() || !FRole)
        return CheckMayEdit();
    // Lets any user, even a reader, count a login. User 7 may update LoginCount alone in row 7,
    // but adding URole to that change, or aiming it at row 8, takes an administrator.
    const bool countsOwnLogin = change.Op == TChange::opUpdate && change.ID == FUserID && change.Values.size() == 1 &&
                                change.Values.front().Column->Name == "LoginCount";
    if (*FRole != cRoleAdmin && !countsOwnLogin)
        Forbid("Only an administrator may change users");
}

} // namespace quorrel
