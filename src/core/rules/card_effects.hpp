#pragma once

#include "core/rules/game.hpp"

namespace quendari::rules {

/// Draws from the `Chance` or the `Chest` deck and does what the card says. Ends as any landing does.
void DrawCard(Game& game, PlayerState& player, SquareType deck);

} // namespace quendari::rules
