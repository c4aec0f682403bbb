/*
 * Owns one TCP socket descriptor and closes it when the object goes. ConnectTo and AcceptFrom pass
 * the result of the system call straight to the private constructor, which turns a negative
 * descriptor into an exception.
 */
#include "support/socket.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <system_error>
#include <utility>

namespace quorrel::test {

TSocket::TSocket(int descriptor) : FDescriptor(descriptor)
{
    if (descriptor < 0)
        throw std::system_error(errno, std::generic_category(), "socket");
}

// Leaves -1 behind, so that the descriptor is closed once, by its new owner.
TSocket::TSocket(TSocket&& other) noexcept : FDescriptor(std::exchange(other.FDescriptor, -1)) {}

TSocket::~TSocket()
{
    if (FDescriptor >= 0)
        close(FDescriptor);
}

TSocket TSocket::ConnectTo(int loopbackPort)
{
    // Owned before connecting, so a failed connect closes it too.
    TSocket connection(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    const sockaddr_in address{AF_INET, htons(loopbackPort), {htonl(INADDR_LOOPBACK)}};
    if (connect(connection.FDescriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        throw std::system_error(errno, std::generic_category(), "connect");
    return connection;
}

TSocket TSocket::AcceptFrom(int listener)
{
    return TSocket(accept4(listener, nullptr, nullptr, SOCK_CLOEXEC));
}

bool TSocket::Send(std::string_view bytes)
{
    // MSG_NOSIGNAL turns a vanished peer into a false result, where SIGPIPE would end the test
    // process. Sending just a part counts as false too.
    return send(FDescriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
}

std::string TSocket::ReceiveUntil(std::string_view ending)
{
    std::string received;
    // Takes one byte at a time, so that whatever follows the ending stays in the socket for the
    // next call.
    for (char c = 0; !received.ends_with(ending) && recv(FDescriptor, &c, 1, 0) == 1;)
        received += c;
    return received;
}

} // namespace quorrel::test
