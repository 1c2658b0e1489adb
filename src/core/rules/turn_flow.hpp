#pragma once

#include "core/rules/game.hpp"
#include "core/rules/game_action.hpp"

namespace quendari::rules {

RollResult Roll(Game& game);
/// Ends a step that leaves nothing to decide: the seat may now end its turn, unless the game is over.
void FinishTurnStep(Game& game);
/// Gives the dice back after doubles; otherwise passes the turn on, and with it the round and perhaps the game.
void EndTurn(Game& game);

} // namespace quendari::rules
