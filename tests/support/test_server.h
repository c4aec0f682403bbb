// The real quorrel-server, as a process of its own on a temporary database and a free loopback port.
#pragma once

#include "client/connection.h"
#include "support/files.h"

namespace quorrel::test {

/// It starts with one user: cAdminName, of role "Admin".
class TTestServer {
public:
    static constexpr const char* cAdminName = "admin";
    static constexpr const char* cPassword = "open sesame";

    TTestServer();
    ~TTestServer();

    /// Adds a user whose password is cPassword.
    TID AddUser(const std::string& name, std::string_view role);
    std::unique_ptr<IConnection> Connect(const std::string& userName = cAdminName) const;

    TServerAddress Address() const;
    std::filesystem::path Database() const;
    /// Runs statements on the database file, behind the server's back.
    void ExecuteSql(const std::string& sql) const;

    void Stop();
    /// Starts it again, on the same database and port.
    void Start();
};

} // namespace quorrel::test
