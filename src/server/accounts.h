// Who may log in, and what each user may change. No other code touches the stored passwords.
#pragma once

#include "server/sqlite_store.h"
#include "server/tokens.h"

namespace quorrel {

/// The first Users row of that name whose password it is. A refusal takes as long for a name that nobody has.
std::optional<TLogin> Authenticate(TDatabase& database, std::string_view userName, std::string_view password);

/// Whether the user has been given another password since this login.
bool HasNewPassword(TDatabase& database, const TLogin& login);

/// Stores an Argon2id hash for the first user of that name. With `admin`, creates the user if need be and sets the
/// role "Admin". Throws std::runtime_error with a text for the operator.
void SetPassword(TSqliteStore& store, const std::string& userName, const std::string& password, bool admin);

/// One user's rights as the database has them now. The checks throw TRefusal with status 403.
class TRights {
public:
    TRights(TDatabase& database, TID userID);

    /// For changes to any table but Users.
    void CheckMayEdit() const;
    void Check(const TChange& change) const;

private:
    TID FUserID;
    std::optional<std::string> FRole; ///< None when the user has been deleted.
};

} // namespace quorrel
