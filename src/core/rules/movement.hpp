#pragma once

#include "core/rules/game.hpp"

namespace quendari::rules {

/// A move by the dice: walks, collects the salary on the way and resolves the landing. True when it passed Go.
bool MoveBy(Game& game, PlayerState& player, int steps);

/// A card's move to a named square, with its landing. Without `collectGo`, a square behind the token is reached by
/// walking back.
void MoveTo(Game& game, PlayerState& player, int target, bool collectGo);
/// A card's move of so many squares either way, with its landing. It never earns a salary.
void ShiftBy(Game& game, PlayerState& player, int steps);
/// A card's move forward to the next square of a type. The card decides what the landing means.
void AdvanceToNearest(Game& game, PlayerState& player, SquareType type);

} // namespace quendari::rules
