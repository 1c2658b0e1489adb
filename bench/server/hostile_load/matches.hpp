#pragma once

#include "support/server/running_server.hpp"

namespace quendari::hostile {

/// A stranger's public rooms, first one and then four, whose host sends away every player who joins, for 20 s each,
/// while a player quick-matches 20 times and another quick-matches beside it; measured first without the stranger.
/// Each against a server of its own.
void CapturedQuickMatch(const ServerLaunch& launch);
/// The same beside a stranger's rooms that never start, that are each replaced by a new one when they send a player
/// away (also each by a new guest from another address of the stranger's /24, saying that the player had left), and
/// that send away every other player, one and then four of each; then a player who waits in a room that never
/// starts, as the game does, until it is moved on, and quick-matches again.
void UnfairQuickMatch(const ServerLaunch& launch);
/// The same beside one guest who goes into the honest players' rooms, by quick match or from the list every 3 s, and
/// says goodbye at once, or greets them in another version, and stays until he is shown out; then the same with a new
/// guest from another address of the stranger's /24 for each room.
void VisitorsInHonestRooms(const ServerLaunch& launch);

} // namespace quendari::hostile
