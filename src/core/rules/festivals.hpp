#pragma once

#include "core/rules/game.hpp"

namespace quendari::rules {

/// What the richest seat gives each rival at Thadingyut.
Money FestivalGift(const BoardFile& board);
/// What each unmortgaged square earns at the harvest.
Money HarvestPerSquare(const BoardFile& board);

/// Ends the last round's festival and holds this round's, if it has one.
void BeginRound(Game& game);

} // namespace quendari::rules
