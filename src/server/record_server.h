// What each request means, apart from the sockets that carry it.
#pragma once

#include "server/sqlite_store.h"
#include "server/tokens.h"

namespace quorrel {

/// Requests wait only behind those of their own lane, so slow queries hold up neither logins nor lists nor writes.
enum TLane { laLogin, laRead, laQuery, laWrite };

/// A request whose head has been accepted, and that now needs its body.
struct TAdmitted {
    TLane Lane = laRead;
    std::size_t MaxBodySize = 0;
    /// Blocks, and turns every failure into a refusal.
    std::function<THttpAnswer(std::string_view body)> Answer;
};

/// Safe to use from several threads.
class TRecordServer {
public:
    /// Creates a missing database.
    explicit TRecordServer(std::string file);

    /// Quick: it does not touch the database. Throws TRefusal without a valid token, or for an unknown target.
    TAdmitted Admit(std::string_view method, std::string_view target, std::string_view authorization);

private:
    using TWork = std::function<THttpAnswer(TSqliteStore&, std::string_view body)>;

    TLogin LoginOf(std::string_view authorization);
    THttpAnswer LogIn(TSqliteStore& store, std::string_view body);
    TAdmitted Admitted(TLane lane, TWork work);
    /// Refuses the work once the user has a new password, which another process may set at any time.
    TAdmitted Admitted(TLane lane, const TLogin& login, TWork work);
    THttpAnswer Run(TLane lane, const TWork& work, std::string_view body);
    std::unique_ptr<TSqliteStore> TakeStore();
    void ReturnStore(std::unique_ptr<TSqliteStore> store);

    const std::string FFile;
    const TOrmModel FModel = CreateQuorrelModel();
    TTokens FTokens;
    std::mutex FMutex;
    std::vector<std::unique_ptr<TSqliteStore>> FIdleStores;
};

} // namespace quorrel
