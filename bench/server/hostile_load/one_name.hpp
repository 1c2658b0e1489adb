#pragma once

#include "support/server/running_server.hpp"

namespace quendari::hostile {

/// Wrong passwords for the player's own name from 4,096 IPv4 /24s, two from each address, which is too few for any of
/// them to stand out, beside the player of neighbour.hpp and its owner signing in again from the device that signed up.
void GuessingOneName(const ServerLaunch& launch);

} // namespace quendari::hostile
