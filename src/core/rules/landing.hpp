#pragma once

#include "core/rules/game.hpp"

namespace quendari::rules {

/// Applies the square that the seat stands on. Ends with a purchase to decide, a debt, or the end of the step.
void ResolveLanding(Game& game, PlayerState& player);

/// Under build-on-landing, opens the seat's own city for one building.
void LandedOnOwn(Game& game, int square);

} // namespace quendari::rules
