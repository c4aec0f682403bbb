// Logins, passwords and rights.
#include "server/server_fixture.h"
#include "server/sqlite.h"
#include "server/tokens.h"

namespace quorrel::test {
namespace {

using namespace std::chrono_literals;

class Accounts : public TServerTest {
protected:
    // Runs the real command against the running server's database, with the password on standard
    // input, and returns the exit code.
    int SetPassword(std::vector<std::string> arguments, const std::string& input) const
    {
        // The program and its options go in front, so the caller passes just the user name and
        // flags.
        arguments.insert(arguments.begin(),
                         {ProgramPath("quorrel-server"), "set-password", "--database", Server.Database()});
        return RunCommand(arguments, input).ExitCode;
    }

    /// One of each way to change something other than a user.
    std::vector<THttpRequest> Edits() const
    {
        // The requests rely on these IDs and on their order: Site 2 and Site 3 are deleted by the
        // plain and the batch request, while Site 1 must last until SiteService.Delete.
        Server.ExecuteSql("INSERT INTO Site(ID) VALUES(1), (2), (3); INSERT INTO Node(ID) VALUES(1);"
                          "INSERT INTO Traffic(ID) VALUES(1)");
        std::vector<THttpRequest> edits = {{"POST", "Slacks", "{}"},
                                           {"PUT", "Site/1", R"({"Notes": "x"})"},
                                           {"DELETE", "Site/2"},
                                           {"POST", "batch", R"([{"Op": "delete", "Table": "Site", "ID": 3}])"}};
        // Doubled braces are fmt's escape for one brace, so for Site the bodies are {"Site": {}},
        // {"Site": {"ID": 1}} and {"SiteId": 1}.
        for (const std::string name : {"Site", "Node", "Traffic"}) {
            edits.push_back({"POST", name + "Service.Add", fmt::format(R"({{"{}": {{}}}})", name)});
            edits.push_back({"POST", name + "Service.Update", fmt::format(R"({{"{}": {{"ID": 1}}}})", name)});
            edits.push_back({"POST", name + "Service.Delete", fmt::format(R"({{"{}Id": 1}})", name)});
        }
        return edits;
    }

    /// For user 2, who is no administrator.
    void ExpectOnlyOwnLoginCount() const
    {
        // The last PUT and the batch each mix the permitted change with a forbidden one. They must
        // be refused whole, and as ExpectRefused compares the database before and after, the
        // permitted half may leave no trace.
        for (const auto& request : std::vector<THttpRequest>{
                 {"POST", "Users", R"({"LoginCount": 1})"},
                 {"DELETE", "Users/2"},
                 {"PUT", "Users/1", R"({"LoginCount": 1})"},
                 {"PUT", "Users/2", R"({"LoginCount": 1, "URole": "Admin"})"},
                 {"POST", "batch", R"([{"Op": "update", "Table": "Users", "ID": 2, "Row": {"LoginCount": 1}},
                                       {"Op": "update", "Table": "Users", "ID": 2, "Row": {"URole": "Admin"}}])"}})
            ExpectRefused(403, request);
        EXPECT_EQ(Send({"PUT", "Users/2", R"({"LoginCount": 7})"}).Status, 200);
        // User 1 still has 0; user 2 has the 7 just sent.
        EXPECT_EQ(Stored("SELECT LoginCount FROM Users"), "0 7");
    }
};

TEST_F(Accounts, OnlyTheRightPasswordLogsIn)
{
    const std::string digest = "900150983cd24fb0d6963f7d28e17f72"; // The MD5 of "abc", from RFC 1321.
    // The fixture's admin has ID 1, so these rows get 2, 3 and 4. Only row 4 can log in, although
    // row 3 has the same name and comes first.
    Server.ExecuteSql("INSERT INTO Users(UName, UPass) VALUES('new', ''), ('ann', ''), ('ann', '" + digest + "')");
    // An empty stored password matches nothing, not even an empty one, and the stored digest does
    // not serve as a password. The last case reaches the server as a JSON escape for a zero
    // character, which must not cut the password down to "abc".
    const std::pair<std::string, std::string> refused[] = {
        {"ann", "abd"}, {"ann", ""},       {"ann", digest},      {"ANN", "abc"},
        {"new", ""},    {"nobody", "abc"}, {"' OR 1 --", "abc"}, {"ann", "abc\\u0000"}};
    for (const auto& [name, password] : refused)
        EXPECT_EQ(Auth(name, password).Status, 401) << name << '/' << password;

    const THttpAnswer login = Auth("ann", "abc");
    EXPECT_THAT(login.Body, testing::MatchesRegex(R"(\{"Token":"[0-9a-f]{64}","UserID":4\})"));
    EXPECT_NE(Auth("ann", "abc").Body, login.Body);
    // Logging in neither rewrites the stored digest nor counts the login; clients send LoginCount
    // themselves.
    EXPECT_EQ(Stored("SELECT UPass, LoginCount FROM Users WHERE ID = 4"), digest + "|0");
}

TEST_F(Accounts, EveryOtherRequestNeedsAToken)
{
    // Edits also puts rows in place, so a request wrongly let through would find something to
    // change and show up in the dump.
    auto requests = Edits();
    requests.push_back({"POST", "Site/list", "{}"});
    requests.push_back({"POST", "query", R"({"SQL": "SELECT 1"})"});
    requests.push_back({"POST", "NodeService.Test", R"({"Input": 1})"});
    // Both tokens are made before the loop overwrites Token: one lacks its first character, the
    // other is empty.
    for (const std::string& token : {Token.substr(1), std::string()}) {
        Token = token;
        for (const THttpRequest& request : requests)
            ExpectRefused(401, request);
    }
}

TEST_F(Accounts, NoRequestChangesAPassword)
{
    const std::string stored = Stored("SELECT UPass FROM Users");
    // UPass is passed over rather than refused: the request succeeds and the stored value stays.
    EXPECT_EQ(Send({"PUT", "Users/1", R"({"UPass": "x", "Notes": "n"})"}).Status, 200);
    EXPECT_EQ(Post("Users", R"({"UName": "bob", "UPass": "x"})").Status, 201);
    EXPECT_EQ(Post("batch", R"([{"Op": "update", "Table": "Users", "ID": 1, "Row": {"UPass": ""}}])").Status, 200);
    // Bob's row exists, but with an empty password, with which nobody can log in.
    EXPECT_EQ(Stored("SELECT ID, UPass FROM Users"), "1|" + stored + " 2|");
}

TEST_F(Accounts, SetPasswordWorksWhileTheServerRuns)
{
    Server.AddUser("ann", cRoleReader);
    // An empty line is no password, and without --admin an unknown name is an error. Neither
    // attempt may disturb ann's present password.
    EXPECT_NE(SetPassword({"ann"}, "\n"), 0);
    EXPECT_NE(SetPassword({"bob"}, "secret\n"), 0);
    EXPECT_EQ(Auth("ann", TTestServer::cPassword).Status, 200);

    // Only the first line counts, and its leading space belongs to the password. The next call
    // shows that the line break may be missing and that --admin creates the user.
    EXPECT_EQ(SetPassword({"ann"}, " pass wörd\nsecond line\n"), 0);
    EXPECT_EQ(SetPassword({"bob", "--admin"}, " pass wörd"), 0);
    EXPECT_EQ(Auth("ann", TTestServer::cPassword).Status, 401);
    EXPECT_EQ(Auth("ann", " pass wörd").Status, 200);
    EXPECT_EQ(Auth("bob", " pass wörd").Status, 200);
    EXPECT_EQ(Stored("SELECT UName, URole, substr(UPass, 1, 10) FROM Users WHERE ID > 1"),
              "ann|Reader|$argon2id$ bob|Admin|$argon2id$");
    // Ann and bob chose the same password, yet with admin's there are three different stored
    // values, so equal passwords cannot be told from the file.
    EXPECT_EQ(Stored("SELECT COUNT(DISTINCT UPass) FROM Users"), "3");

    // For a user who exists, --admin also raises the role, here from Reader.
    EXPECT_EQ(SetPassword({"ann", "--admin"}, "other\n"), 0);
    EXPECT_EQ(Stored("SELECT URole FROM Users WHERE UName = 'ann'"), "Admin");
}

TEST_F(Accounts, ANewPasswordEndsThatUsersTokens)
{
    // The administrator's token, which must outlive the change of ann's password.
    const auto other = Token;
    Server.AddUser("ann", cRoleUser);
    LogIn("ann");
    // Ann gets two tokens before the change. The second is tried while her row exists, this one
    // only after the row is gone. A deleted user's token can otherwise still read, so its refusal
    // must come from the new password.
    const auto unused = Token;
    LogIn("ann");
    ASSERT_EQ(SetPassword({"ann"}, "new\n"), 0);
    ExpectRefused(401, {"POST", "Site", "{}"});
    Server.ExecuteSql("DELETE FROM Users WHERE UName = 'ann'"); // Which must not bring them back.
    Token = unused;
    ExpectRefused(401, {"POST", "Site/list", "{}"});
    Token = other;
    EXPECT_EQ(Post("Site", "{}").Status, 201);
}

TEST_F(Accounts, AnotherProgramsFileIsLeftAlone)
{
    const TTempDir dir;
    // The second round adds to the same file, and gives it a Users table of another shape and WAL
    // mode.
    for (const char* sql : {"CREATE TABLE Invoice(ID)", "PRAGMA journal_mode = WAL; CREATE TABLE Users(ID, Name)"}) {
        TDatabase(dir / "other.db").Execute(sql);
        const std::string before = ReadFile(dir / "other.db");
        const std::string program = ProgramPath("quorrel-server");
        // Should the server accept the file, it would run on; timeout then ends it with 124, which
        // fails the comparison with 1.
        EXPECT_EQ(
            RunCommand({"timeout", "20", program, "serve", "--port", "0", "--database", dir / "other.db"}).ExitCode, 1);
        EXPECT_EQ(RunCommand({program, "set-password", "a", "--admin", "--database", dir / "other.db"}, "p").ExitCode,
                  1);
        EXPECT_EQ(ReadFile(dir / "other.db"), before);
        // One entry means that no journal or other side file was left next to the database.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
    }
    Server.Stop();
    // A database of the server's own still opens with a foreign table added and one of its tables
    // missing.
    Server.ExecuteSql("CREATE TABLE OperatorsOwn(ID); DROP TABLE RetiredID");
    EXPECT_NO_THROW(Server.Start());
}

TEST_F(Accounts, ANewDatabaseHasNoAccount)
{
    Server.Stop();
    std::filesystem::remove(Server.Database());
    Server.Start();
    EXPECT_EQ(Stored("SELECT COUNT(*) FROM Users"), "0");

    Server.Stop();
    std::filesystem::remove(Server.Database());
    // The command needs no server: it creates the database itself, and the first user in it.
    EXPECT_EQ(SetPassword({"root", "--admin"}, "first\n"), 0);
    EXPECT_EQ(Stored("SELECT ID, UName FROM Users"), "1|root");
}

TEST_F(Accounts, AUserEditsRecordsButNoUsers)
{
    Server.AddUser("admin", cRoleUser); // The name is not what counts, but the row.
    // Both rows are named admin. Without a password on the first, the login can only match the
    // second, whose role is User.
    Server.ExecuteSql("UPDATE Users SET UPass = '' WHERE ID = 1");
    LogIn("admin");
    for (const THttpRequest& edit : Edits())
        EXPECT_LT(Send(edit).Status, 300) << edit.Path;
    ExpectOnlyOwnLoginCount();
}

TEST_F(Accounts, AReaderChangesNothingFromTheMomentOfBecomingOne)
{
    Server.AddUser("ann", cRoleAdmin);
    LogIn("ann");
    // The token was issued to an administrator. That it is refused from here on shows that rights
    // follow the row as it is now, not as it was at login.
    EXPECT_EQ(Send({"PUT", "Users/2", R"({"URole": "Reader"})"}).Status, 200);
    for (const THttpRequest& edit : Edits())
        ExpectRefused(403, edit);
    ExpectOnlyOwnLoginCount();
    EXPECT_EQ(Post("NodeService.Get", R"({"NodeId": 1})").Status, 200);
}

TEST_F(Accounts, ADeletedUserGoesOnReadingButChangesNothing)
{
    EXPECT_EQ(Send({"DELETE", "Users/1"}).Status, 200);
    // A new administrator of the same name must not lend rights to the deleted user's token.
    Server.AddUser("admin", cRoleAdmin);
    for (const THttpRequest& edit : Edits())
        ExpectRefused(403, edit);
    ExpectRefused(403, {"POST", "Users", "{}"});
    // Even the login count, which every living user may change on their own row, is closed to a
    // deleted one.
    ExpectRefused(403, {"PUT", "Users/1", R"({"LoginCount": 1})"});
    EXPECT_EQ(Post("Site/list", "").Status, 200);
}

TEST(Tokens, ExpireWhenLongUnusedAndCannotPileUp)
{
    // The time is an argument, so the test can pass the idle limit without waiting.
    TTokens tokens;
    const TTokens::TTime start;
    const std::string used = tokens.Issue({1}, start);
    const std::string idle = tokens.Issue({2}, start);
    // An age of exactly cMaxIdle is still accepted, and this use starts the idle time anew: at the
    // end of the test the token has rested for two seconds only. The idle one is a second over the
    // limit and gone.
    EXPECT_EQ(tokens.LoginOf(used, start + TTokens::cMaxIdle), TLogin{1});
    const auto later = start + TTokens::cMaxIdle + 1s;
    EXPECT_EQ(tokens.LoginOf(idle, later), std::nullopt);

    const std::string first = tokens.Issue({3}, later);
    // With cMaxPerUser newer tokens the user's oldest has to go, while user 1 keeps theirs.
    for (std::size_t i = 0; i < TTokens::cMaxPerUser; ++i)
        tokens.Issue({3}, later + 1s);
    EXPECT_EQ(tokens.LoginOf(first, later + 1s), std::nullopt);
    EXPECT_EQ(tokens.LoginOf(used, later + 1s), TLogin{1});
}

} // namespace
} // namespace quorrel::test
