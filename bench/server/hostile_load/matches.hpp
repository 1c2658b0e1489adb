#pragma once

#include "support/server/running_server.hpp"

namespace quendari::hostile {

/// A stranger's public rooms, first one and then four, whose host sends away every player who joins, for 20 s each,
/// while a player quick-matches 20 times and another quick-matches beside it; measured first without the stranger.
/// Each against a server of its own.
void CapturedQuickMatch(const ServerLaunch& launch);

} // namespace quendari::hostile
