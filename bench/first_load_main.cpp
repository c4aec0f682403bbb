// quorrel-bench-first-load PORT SITE loads the site once, into memory that the process has never touched, and prints
// the microseconds that it took.
#include "client/site_data.h"
#include "support/test_server.h"

#include <chrono>
#include <iostream>

int main(int argc, char* argv[])
{
    using namespace quorrel;
    using test::TTestServer;

    if (argc != 3)
        return EXIT_FAILURE;
    const auto client = ConnectDB({"127.0.0.1", std::stoi(argv[1])}, TTestServer::cAdminName, TTestServer::cPassword);
    const auto start = std::chrono::steady_clock::now();
    const TSiteData data(0, std::stoll(argv[2]), *client);
    std::cout << (std::chrono::steady_clock::now() - start) / std::chrono::microseconds(1);
    return EXIT_SUCCESS;
}
