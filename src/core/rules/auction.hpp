#pragma once

#include "core/rules/game.hpp"

namespace quendari::rules {

/// Every active seat takes part, starting with the one that declined the square.
void StartAuction(Game& game, int square);
bool Bid(Game& game, Money amount);
/// A leading bid stands even when its bidder drops out.
void PassBid(Game& game);

} // namespace quendari::rules
