#pragma once

#include "core/rules/game.hpp"

namespace quendari::rules {

/// Asks the seat whether it buys an unowned square, unless the first-lap rule forbids it.
void OfferPurchase(Game& game, const PlayerState& player, int square);
bool Buy(Game& game);
void DeclineBuy(Game& game);

} // namespace quendari::rules
