#pragma once

#include <optional>
#include <string>

#include "core/rules/game.hpp"
#include "core/rules/trade_offer.hpp"

namespace quendari::rules {

/// Why something may not be done, in the shown language; nothing when it may.
using Refusal = std::optional<std::string>;

/// Safe for any offer at all: offers also come from peers.
Refusal CheckTrade(const Game& game, const TradeOffer& offer);
/// Whether the square's owner could put it into a trade now.
bool CanTradeSquare(const GameState& state, int square);
bool ExecuteTradeCore(Game& game, const TradeOffer& offer);

} // namespace quendari::rules
