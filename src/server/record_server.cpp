/*
 * Turns the head of a request into a job for later, and runs that job on a pooled connection.
 * Admit picks the handler from the method and the path; Admitted adds the size limit and, for
 * requests with a token, the password check; Run then supplies a store and a transaction and turns
 * the outcome into an answer. Handlers report failure by throwing, which also keeps the
 * transaction from being committed. The tokens, the model and the pool are shared by all requests.
 */
#include "server/record_server.h"

#include "model/text.h"
#include "protocol/wire.h"
#include "server/accounts.h"
#include "server/guarded_query.h"
#include "server/schema.h"
#include "server/service_dispatch.h"
#include "server/table_writer.h"

#include <fmt/format.h>

namespace quorrel {
namespace {

// 64 MiB.
constexpr std::size_t cMaxBodySize = 64 << 20;
/// Anybody may send this one.
constexpr std::size_t cMaxLoginSize = 16 << 10;
// The size limit alone would let through some 33 million values: 64 MiB of two-byte items such as
// "0,".
constexpr std::size_t cMaxValues = 250'000;
/// Replacing the largest cable takes 1.5 million.
constexpr std::size_t cMaxBatchValues = 4'000'000;

/// For the requests that may have nothing to say.
std::string_view OrEmptyObject(std::string_view body)
{
    return body.empty() ? "{}" : body;
}

// Both Where and Params may be missing, and an empty body counts as an object without either.
THttpAnswer List(TSqliteStore& store, const TTable& table, std::string_view body)
{
    const TJsonDocument request(OrEmptyObject(body), cMaxValues);
    request.Root().AllowOnly({"Where", "Params"});
    const auto where = request.Root().Find("Where");
    TParams params;
    if (const auto values = request.Root().Find("Params"))
        values->ForEachItem([&params](const TJson& value) { params.push_back(value.Value()); });

    THttpAnswer answer;
    // The body is written inside the callback, the only place where the rows are at hand.
    RunList(store.Database(), table, where ? where->Text() : "", params,
            [&](TStatement& rows) { answer.Body = WriteRecordTable(rows, table); });
    return answer;
}

// An empty body is not replaced by an empty object here, because SQL is required.
THttpAnswer Query(TSqliteStore& store, std::string_view body)
{
    const TJsonDocument request(body, cMaxValues);
    request.Root().AllowOnly({"SQL"});
    THttpAnswer answer;
    RunQuery(store.Database(), request.Root()["SQL"].Text(),
             [&answer](TStatement& rows) { answer.Body = WriteResultTable(rows); });
    return answer;
}

// A failed outcome becomes an exception, so that Run does not commit. A created row with ID 7
// answers {"ID":7}; other successes have an empty answer.
THttpAnswer AnswerFor(const TOutcome& outcome)
{
    if (!outcome)
        throw TRefusal(outcome.Status, outcome.Error);
    if (outcome.Status != hsCreated)
        return {};
    return {hsCreated, TJsonWriter().BeginObject().Key("ID").Integer(outcome.ID).EndObject().Take()};
}

THttpAnswer Change(TSqliteStore& store, TID userID, TChange change, std::string_view body)
{
    // A delete is fully described by its path, so its body is not read.
    if (change.Op != TChange::opDelete)
        change.Values = ReadRow(TJsonDocument(body, cMaxValues).Root(), *change.Table);
    // The check runs in the same transaction as the change, so the rights cannot alter in between.
    TRights(store.Database(), userID).Check(change);
    return AnswerFor(store.Apply(change));
}

THttpAnswer Batch(TSqliteStore& store, TID userID, const TOrmModel& model, std::string_view body)
{
    const TBatch batch = ReadBatch(TJsonDocument(body, cMaxBatchValues).Root(), model);
    const TRights rights(store.Database(), userID);
    // Every change is checked before the first is sent, so one forbidden change refuses the whole
    // batch.
    for (const TChange& change : batch.Changes())
        rights.Check(change);
    return AnswerFor(store.BatchSend(batch));
}

THttpAnswer CallService(TSqliteStore& store, TID userID, const TServiceMethod& method, std::string_view body)
{
    // Methods that do not write are open to every user with a valid token.
    if (method.Access == acWrite)
        TRights(store.Database(), userID).CheckMayEdit();
    return {hsOK, method.Call(store, TJsonDocument(OrEmptyObject(body), cMaxValues).Root())};
}

/// What a method asks of a table, given the rest of the path: nothing, or a slash and an ID.
std::optional<TChange> ChangeOf(std::string_view method, const TTable& table, std::string_view rest)
{
    // Without an ID only POST means something. With one, "/42" loses its slash and PUT or DELETE
    // applies to row 42. Every other combination gives nothing, and Admit then answers that there
    // is no such request.
    if (rest.empty())
        return method == "POST" ? std::optional(TChange{TChange::opAdd, &table}) : std::nullopt;
    const auto id = ParseInteger(rest.substr(1));
    if (!id || (method != "PUT" && method != "DELETE"))
        return std::nullopt;
    return TChange{method == "PUT" ? TChange::opUpdate : TChange::opDelete, &table, *id};
}

THttpAnswer Refused(const TRefusal& refusal)
{
    // Only the server's own failures are logged; a client's mistakes are just answered.
    if (refusal.Status() >= hsServerError)
        std::fputs(fmt::format("quorrel-server: a request failed: {}\n", refusal.what()).c_str(), stderr);
    return WriteRefusal(refusal);
}

} // namespace

TRecordServer::TRecordServer(std::string file) : FFile(std::move(file))
{
    // Preparing the schema here makes an unusable file fail at construction rather than at the
    // first request. The connection then becomes the first one in the pool.
    auto store = TakeStore();
    CreateSchema(store->Database());
    ReturnStore(std::move(store));
}

TAdmitted TRecordServer::Admit(std::string_view method, std::string_view target, std::string_view authorization)
{
    const std::string root = fmt::format("/{}/", FModel.Root);
    // A target outside the root leaves an empty path, which matches no route. It still passes the
    // token check first, so without a token the answer is about the token.
    const std::string_view path = target.starts_with(root) ? target.substr(root.size()) : "";
    const bool posts = method == "POST";
    // This has to come before LoginOf, since a client that logs in has no token yet.
    if (posts && path == "auth")
        return Admitted(laLogin, std::bind_front(&TRecordServer::LogIn, this));

    const TLogin login = LoginOf(authorization);
    const TID user = login.UserID;
    if (posts && path == "query")
        return Admitted(laQuery, login, Query);
    // The jobs outlive this call, so they capture copies of the user and of pointers. Those
    // pointers lead into FModel or the static method list, which stay put. The server itself must
    // outlive its jobs.
    if (posts && path == "batch")
        return Admitted(laWrite, login, [=, this](auto& store, auto body) { return Batch(store, user, FModel, body); });
    if (const TServiceMethod* service = FindServiceMethod(path); posts && service) {
        return Admitted(service->Access == acWrite ? laWrite : laRead, login,
                        [=](auto& store, auto body) { return CallService(store, user, *service, body); });
    }
    if (const TTable* table = FModel.FindTable(path.substr(0, path.find('/')))) {
        // For "Site/list" the table is Site and the rest is "/list".
        const std::string_view rest = path.substr(table->Name.size());
        if (posts && rest == "/list")
            return Admitted(laRead, login, [=](auto& store, auto body) { return List(store, *table, body); });
        // The change holds no values yet; Change reads them once the body is there.
        if (const auto change = ChangeOf(method, *table, rest))
            return Admitted(laWrite, login, [=](auto& store, auto body) { return Change(store, user, *change, body); });
    }
    throw TRefusal(hsNotFound, "There is no such table, service or request");
}

TLogin TRecordServer::LoginOf(std::string_view authorization)
{
    const auto words = Split(authorization, " ");
    // The scheme's name may be in any letter case, as HTTP has it.
    if (words.size() == 2 && UpperCase(std::string(words[0])) == "BEARER") {
        if (const auto login = FTokens.LoginOf(words[1], std::chrono::steady_clock::now()))
            return *login;
    }
    throw TRefusal(hsUnauthorized, "The request has no valid token");
}

THttpAnswer TRecordServer::LogIn(TSqliteStore& store, std::string_view body)
{
    const TJsonDocument request(body);
    const auto user =
        Authenticate(store.Database(), request.Root()["UserName"].Text(), request.Root()["Password"].Text());
    // The answer does not say whether the name or the password was wrong.
    if (!user)
        throw TRefusal(hsUnauthorized, "Invalid user name or password");
    const std::string token = FTokens.Issue(*user, std::chrono::steady_clock::now());
    return {
        hsOK,
        TJsonWriter().BeginObject().Key("Token").Text(token).Key("UserID").Integer(user->UserID).EndObject().Take()};
}

TAdmitted TRecordServer::Admitted(TLane lane, TWork work)
{
    // The lane is used twice: here for the size limit, and in Run for the kind of transaction.
    return {lane, lane == laLogin ? cMaxLoginSize : cMaxBodySize,
            std::bind_front(&TRecordServer::Run, this, lane, std::move(work))};
}

TAdmitted TRecordServer::Admitted(TLane lane, const TLogin& login, TWork work)
{
    return Admitted(lane, [this, login, work = std::move(work)](TSqliteStore& store, std::string_view body) {
        // The token was valid at admission, but the request may have waited since. The check
        // shares the work's transaction, so both see the same state of the database.
        if (HasNewPassword(store.Database(), login)) {
            FTokens.Revoke(login);
            throw TRefusal(hsUnauthorized, "The user's password has changed");
        }
        return work(store, body);
    });
}

THttpAnswer TRecordServer::Run(TLane lane, const TWork& work, std::string_view body)
{
    // Declared outside the try block, so that the connection can go back to the pool after a
    // failure too. The transaction lives inside it and has ended before the answer to an error is
    // made.
    std::unique_ptr<TSqliteStore> store;
    THttpAnswer answer;
    try {
        store = TakeStore();
        // A write takes SQLite's write lock at the start, because a transaction that has already
        // read can be refused the lock later. Other lanes get one consistent snapshot for all
        // their statements.
        TTransaction transaction(store->Database(), lane == laWrite ? TTransaction::tkWrite : TTransaction::tkRead);
        answer = work(*store, body);
        // A commit that fails throws, and the error then replaces the answer that the work had
        // prepared.
        transaction.Commit();
    } catch (const TRefusal& refusal) {
        answer = Refused(refusal);
    } catch (const std::exception& error) {
        answer = Refused({hsServerError, error.what()});
    }
    // A connection that could not even roll back is closed, which does.
    if (store && sqlite3_get_autocommit(store->Database().Handle()))
        ReturnStore(std::move(store));
    return answer;
}

std::unique_ptr<TSqliteStore> TRecordServer::TakeStore()
{
    // The lock ends with the if statement, so opening a new connection does not hold up other
    // threads. The pool grows to the largest number of connections ever in use at once.
    if (const std::lock_guard lock(FMutex); !FIdleStores.empty()) {
        auto store = std::move(FIdleStores.back());
        FIdleStores.pop_back();
        return store;
    }
    return std::make_unique<TSqliteStore>(FFile);
}

void TRecordServer::ReturnStore(std::unique_ptr<TSqliteStore> store)
{
    // Only connections without an open transaction may come here, since the next request begins
    // its own.
    const std::lock_guard lock(FMutex);
    FIdleStores.push_back(std::move(store));
}

} // namespace quorrel
