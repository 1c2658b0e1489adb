#pragma once

#include <optional>

#include "core/rules/game_engine.hpp"

/// Bots trade for one reason: to complete a colour group.
namespace quendari::bots {

/// A seat, and the level at which it judges a trade.
struct Trader {
    int seat;
    BotLevel level;
};

/// True when the trade completes a group for `offer.from` and leaves it better off.
bool ProposerGains(const GameState& state, const TradeOffer& offer, BotLevel level);
/// True when the trade breaks none of the groups of `offer.to`, and pays it the margin that its level asks.
bool RespondentAccepts(const GameState& state, const TradeOffer& offer, BotLevel level);

/// True when the proposer gains, the engine allows the trade and the respondent takes it.
bool Acceptable(const GameEngine& engine, const TradeOffer& offer, BotLevel proposer, BotLevel respondent);

/// The first legal trade that suits both sides, swaps before cash, spending at most `budget`.
std::optional<TradeOffer> FindBeneficialTrade(const GameEngine& engine, Trader proposer, Trader respondent,
                                              Money budget);

} // namespace quendari::bots
