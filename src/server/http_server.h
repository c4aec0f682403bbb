// The record server's sockets. One thread moves all bytes, so a slow or silent peer holds no thread.
#pragma once

#include "server/record_server.h"

namespace quorrel {

/// Serves until SIGTERM or SIGINT. Port 0 picks a free one; `onListening` gets "address:port".
void ServeHttp(TRecordServer& records, const std::string& address, std::uint16_t port,
               const std::function<void(const std::string&)>& onListening);

} // namespace quorrel
