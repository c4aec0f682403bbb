// The real quorrel-server, as a process of its own on a temporary database and a free loopback port.
#pragma once

#include "client/connection.h"
#include "support/files.h"

namespace quorrel::test {

/// A loopback port that refuses connections and that no other test is given, though a server told to may listen on it.
class TReservedPort {
public:
    TReservedPort();
    TReservedPort(const TReservedPort&) = delete;
    TReservedPort& operator=(const TReservedPort&) = delete;
    ~TReservedPort();

    TServerAddress Address() const { return {"127.0.0.1", FPort}; }
    int Socket() const { return FSocket; }

private:
    int FSocket;
    int FPort = 0;
};

/// It starts with one user: cAdminName, of role "Admin". The process dies with the thread that started it, and one
/// that does not end cleanly fails the test.
class TTestServer {
public:
    static constexpr const char* cAdminName = "admin";
    static constexpr const char* cPassword = "open sesame";

    TTestServer();
    TTestServer(const TTestServer&) = delete;
    TTestServer& operator=(const TTestServer&) = delete;
    ~TTestServer();

    /// Adds a user whose password is cPassword.
    TID AddUser(const std::string& name, std::string_view role);
    std::unique_ptr<IConnection> Connect(const std::string& userName = cAdminName) const;

    TServerAddress Address() const;
    std::filesystem::path Database() const;
    /// Runs statements on the database file, behind the server's back.
    void ExecuteSql(const std::string& sql) const;

    void Stop();
    /// Ends it with SIGKILL.
    void Kill();
    /// Starts it again, on the same database and port.
    void Start();
    /// 0 while it is stopped.
    int ProcessID() const { return FProcessID; }

private:
    int EndWith(int signal);

    TTempDir FDir;
    TReservedPort FPort;
    int FProcessID = 0;
};

} // namespace quorrel::test
