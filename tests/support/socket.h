// A bare TCP connection, for saying what no HTTP library would.
#pragma once

#include <string>

namespace quorrel::test {

class TSocket {
public:
    static TSocket ConnectTo(int loopbackPort);
    /// Waits for the next connection to a listening socket.
    static TSocket AcceptFrom(int listener);
    TSocket(TSocket&& other) noexcept;
    ~TSocket();

    /// False when the peer has gone.
    bool Send(std::string_view bytes);
    /// Reads until it has seen `ending`, or the peer has closed.
    std::string ReceiveUntil(std::string_view ending);

private:
    explicit TSocket(int descriptor);

    int FDescriptor;
};

} // namespace quorrel::test
