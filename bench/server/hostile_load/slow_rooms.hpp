#pragma once

#include "support/server/running_server.hpp"

namespace quendari::hostile {

/// 300 relay rooms of three, whose members send to each other within their shares and read slowly, for 20 s. Measures
/// what the server's kernel holds for them, as the send queues of its sockets in /proc/net/tcp.
void SlowRooms(const ServerLaunch& launch);

} // namespace quendari::hostile
