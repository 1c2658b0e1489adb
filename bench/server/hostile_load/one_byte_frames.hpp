#pragma once

#include "support/server/running_server.hpp"

namespace quendari::hostile {

/// Requests of 399 KB on /services, each sent one byte a WebSocket frame, from 64 IPv4 /24s × 4 addresses, one
/// connection each, which open again whenever the server closes them, for 20 s.
void OneByteFrames(const ServerLaunch& launch);

} // namespace quendari::hostile
