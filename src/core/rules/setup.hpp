#pragma once

#include "core/rules/game.hpp"

namespace quendari::rules {

/// Seats a player at the end of the table, with the starting cash.
void AddPlayer(Game& game, PlayerState player);
/// Picks who goes first, deals a quick game's cities and opens round 1.
void Start(Game& game);

} // namespace quendari::rules
