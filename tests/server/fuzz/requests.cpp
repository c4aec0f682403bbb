// Fuzzes the handling of requests; scripts/fuzz runs it. An input is "METHOD PATH BODY", sent by an administrator.
#include "protocol/json_reader.h"
#include "server/record_server.h"
#include "support/files.h"

#include <fmt/format.h>

namespace quorrel::test {
namespace {

constexpr auto cDigest = "900150983cd24fb0d6963f7d28e17f72"; // Of "abc".
// Formatted with the digest for both users, whose IDs 1 and 2 the password check in Try relies on.
constexpr auto cRows = R"(
    INSERT INTO Users(UName, URole, UPass) VALUES('admin', 'Admin', '{0}'), ('ann', 'Reader', '{0}');
    INSERT INTO Site(SiteSTAC) VALUES('ABCD'), ('EFGH');
    INSERT INTO Traffic(SiteID, TrafficName) VALUES(1, 'one');
    INSERT INTO Node(SiteID, Node, NodeName) VALUES(1, 0, 'cable'), (1, 2, 'system');
    INSERT INTO Port(SiteID, NodeID, PatchedToID, TrafficID) VALUES(1, 1, 2, 1), (1, 2, 1, 1), (1, 2, 0, 0);
)";

// The abort is what makes the fuzzer record the input as a failure.
void Require(bool condition, std::string_view what, const THttpAnswer& answer)
{
    if (!condition) {
        fmt::print(stderr, "Broken: {}. The answer was {} {:.500}\n", what, answer.Status, answer.Body);
        std::abort();
    }
}

class TTarget {
public:
    TTarget()
    {
        // The server member is built first and has created the tables by now.
        FDatabase.Execute(fmt::format(cRows, cDigest));
        const THttpAnswer login = Answer("POST", "auth", R"({"UserName": "admin", "Password": "abc"})");
        FAuthorization = fmt::format("Bearer {}", TJsonDocument(login.Body).Root()["Token"].Text());
    }

    void Try(std::string_view input)
    {
        const std::string_view method = TakeWord(input);
        const std::string_view path = TakeWord(input);
        // SQLite changes this number for a connection when another one commits. FDatabase writes
        // nothing after the constructor, so a difference can only come from the server.
        const std::int64_t version = Number("PRAGMA data_version");
        const THttpAnswer answer = Answer(method, path, input);

        Require(answer.Status < hsServerError, "no request makes the storage fail", answer);
        // An input that contains the digest itself may have it echoed.
        Require(answer.Body.find(cDigest) == answer.Body.npos || input.find(cDigest) != input.npos,
                "no password leaves the server", answer);
        // The two first users must keep the digest, and users added by requests must have an empty
        // password.
        Require(Number(fmt::format("SELECT COUNT(*) FROM Users WHERE UPass != iif(ID <= 2, '{}', '')", cDigest)) == 0,
                "no request changes a password", answer);
        // Only a successful request may write, and not if it is a query or a list.
        const bool mayWrite = answer.Status < hsBadRequest && path != "query" && !path.ends_with("list");
        Require(mayWrite || Number("PRAGMA data_version") == version, "reads and refusals change nothing", answer);
        const TJsonDocument wellFormed(answer.Body);
    }

private:
    // Cuts the first word and one space off the text: "POST auth {}" yields "POST" and leaves
    // "auth {}". Without a space the whole text is the word, and the min keeps the removal within
    // its length.
    static std::string_view TakeWord(std::string_view& text)
    {
        const std::string_view word = text.substr(0, text.find(' '));
        text.remove_prefix(std::min(word.size() + 1, text.size()));
        return word;
    }

    // A refusal thrown at either step becomes an answer with its status, so Try judges it like any
    // other.
    THttpAnswer Answer(std::string_view method, std::string_view path, std::string_view body)
    try {
        return FServer.Admit(method, fmt::format("/root/{}", path), FAuthorization).Answer(body);
    } catch (const TRefusal& refusal) {
        return {refusal.Status()};
    }

    std::int64_t Number(const std::string& sql)
    {
        TStatement statement(FDatabase, sql);
        // No row gives -1.
        return statement.Step() ? statement.Integer(0) : -1;
    }

    // The order matters: the directory comes first, then the server that creates the file, then
    // the second connection to it. Destruction runs the other way, so the directory goes last.
    TTempDir FDir;
    TRecordServer FServer{FDir / "fuzz.db"};
    TDatabase FDatabase{FDir / "fuzz.db"};
    std::string FAuthorization;
};

} // namespace
} // namespace quorrel::test

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size)
{
    // The inputs wear the records down, so start afresh now and then.
    static std::optional<quorrel::test::TTarget> target;
    static unsigned runs = 0;
    // Runs 0, 500, 1000 and so on get a new server and database.
    if (runs++ % 500 == 0)
        target.emplace();
    target->Try({data, size});
    return 0;
}
