/*
 * Runs the server program as a child process, on a loopback port reserved for it and with a
 * database in a temporary folder. The constructor creates the schema and an administrator before
 * Start, which returns once the server has printed a line. An FProcessID of 0 means that no server
 * runs. Stop and Kill both go through EndWith, which resets it, so a test can start the server
 * again on the same port and database.
 */
#include "support/test_server.h"

#include "server/schema.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <iostream>
#include <utility>

namespace quorrel::test {
namespace {

/// Of cPassword. The server checks a digest at once, where an Argon2 hash would slow down every test.
constexpr auto cPasswordDigest = "549f68a2ef83c237b3e074efe5839326";

void Require(bool succeeded, const char* what)
{
    // Reads errno, so nothing may come between the failing call and this check.
    if (!succeeded)
        throw std::system_error(errno, std::generic_category(), what);
}

// Takes the arguments by value because execv wants writable strings. The pointers are collected
// before the fork, so the child has nothing to allocate.
int Spawn(std::vector<std::string> arguments, int output)
{
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    // Taken before the fork: if the parent dies before prctl has taken effect, getppid no longer
    // matches and the child gives up. Otherwise it could outlive the tests.
    const int parent = getpid();
    const int child = fork();
    Require(child >= 0, "fork");
    if (child == 0) {
        // The copy that dup2 makes lacks the close-on-exec flag, so standard output survives execv
        // while the pipe's own descriptors do not.
        if (prctl(PR_SET_PDEATHSIG, SIGKILL) == 0 && getppid() == parent && dup2(output, STDOUT_FILENO) >= 0)
            execv(argv[0], argv.data());
        // Leaves without running the exit handlers and flushing the buffers that were copied from
        // the parent.
        _exit(127);
    }
    return child;
}

bool AwaitLine(int input)
{
    for (char c = 0; TEMP_FAILURE_RETRY(read(input, &c, 1)) == 1;) {
        if (c == '\n')
            return true;
    }
    // The input ended without a line, as when the server has exited early.
    return false;
}

} // namespace

TReservedPort::TReservedPort() : FSocket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
{
    // The port is left at 0, which lets the kernel pick a free one. getsockname then tells which.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    const int on = 1;
    Require(bind(FSocket, reinterpret_cast<sockaddr*>(&address), size) == 0, "bind");
    // Set after bind, so that the kernel picks a port that is not shared. From here on, another
    // socket that sets this option too can bind the same port while this one does not listen.
    Require(setsockopt(FSocket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) == 0, "setsockopt");
    Require(getsockname(FSocket, reinterpret_cast<sockaddr*>(&address), &size) == 0, "getsockname");
    FPort = ntohs(address.sin_port);
}

TReservedPort::~TReservedPort()
{
    close(FSocket);
}

TTestServer::TTestServer()
{
    {
        // Made here without waiting for the disk, which the server would.
        TDatabase database(Database());
        database.Execute("PRAGMA synchronous = OFF");
        CreateSchema(database);
    }
    AddUser(cAdminName, cRoleAdmin);
    Start();
}

// A destructor must not let the exception out. Aborting makes an unclean end of the server fail
// the run, even when the tests themselves have passed.
TTestServer::~TTestServer()
{
    try {
        Stop();
    } catch (const std::exception& error) {
        std::cerr << error.what() << std::endl;
        std::abort();
    }
}

TID TTestServer::AddUser(const std::string& name, std::string_view role)
{
    TDatabase database = OpenDatabase(Database());
    database.Execute("PRAGMA synchronous = OFF");
    TStatement(database, "INSERT INTO Users(UName, URole, UPass) VALUES(?, ?, ?)",
               {name, std::string(role), cPasswordDigest})
        .Step();
    // SQLite keeps this ID per connection, so it must be asked of the one that did the insert.
    return sqlite3_last_insert_rowid(database.Handle());
}

std::unique_ptr<IConnection> TTestServer::Connect(const std::string& userName) const
{
    auto connection = ConnectDB(Address(), userName, cPassword);
    if (!connection)
        throw std::runtime_error("The test server refused " + userName);
    return connection;
}

TServerAddress TTestServer::Address() const
{
    return FPort.Address();
}

std::filesystem::path TTestServer::Database() const
{
    return FDir / "records.db";
}

void TTestServer::ExecuteSql(const std::string& sql) const
{
    OpenDatabase(Database()).Execute("PRAGMA synchronous = OFF; " + sql);
}

void TTestServer::Start()
{
    if (FProcessID != 0)
        return;
    int output[2];
    Require(pipe2(output, O_CLOEXEC) == 0, "pipe");
    FProcessID = Spawn(
        {ProgramPath("quorrel-server"), "serve", "--database", Database(), "--port", std::to_string(Address().Port)},
        output[1]);
    // The child must hold the last writing end. Were this one open, AwaitLine would wait forever
    // for a server that died without a word.
    close(output[1]);
    const bool listens = AwaitLine(output[0]);
    close(output[0]);
    if (!listens) {
        // Also reaps the child and resets FProcessID, so the destructor finds nothing left to
        // stop.
        Kill();
        throw std::runtime_error("The test server did not start");
    }
}

void TTestServer::Stop()
{
    // Zero means a normal exit with code 0, or no server at all. One that simply dies of SIGTERM
    // gives 15 and counts as a failure.
    if (const int status = EndWith(SIGTERM); status != 0)
        throw std::runtime_error("The test server did not end cleanly: wait status " + std::to_string(status));
}

void TTestServer::Kill()
{
    EndWith(SIGKILL);
}

int TTestServer::EndWith(int signal)
{
    int status = 0;
    // The check matters beyond saving work: kill with process 0 would signal the test's own
    // process group.
    if (const int process = std::exchange(FProcessID, 0); process != 0) {
        kill(process, signal);
        // Waits until the process is gone, so that it no longer holds the port or the database
        // when this returns.
        TEMP_FAILURE_RETRY(waitpid(process, &status, 0));
    }
    return status;
}

} // namespace quorrel::test
