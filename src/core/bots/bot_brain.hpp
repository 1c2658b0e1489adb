#pragma once

#include <optional>
#include <vector>

#include "core/rules/game_state.hpp"
#include "core/rules/rng.hpp"
#include "core/rules/trade_offer.hpp"

namespace quendari {

class GameEngine;

/// Plays one seat through the same actions as a human's buttons.
class BotBrain {
public:
    /// Takes its level and style from the seat. Without a generator of its own, an Easy bot's whims draw from the
    /// engine's, which a peer that only sees the actions cannot follow: network games must pass one.
    BotBrain(GameEngine& engine, int playerIndex, std::optional<Rng> rng = std::nullopt);

    /// Makes every decision of the current phase. False only when the game is over.
    bool Step();

    /// What a square is worth to a seat, in the eyes of a bot of that level.
    static Money ValueFor(const GameState& state, BotLevel level, int forPlayer, int square);

    /// The offer this bot would make to a seat, pitched so that a Normal bot there would take it.
    std::optional<TradeOffer> FindOfferFor(int targetIndex) const;
    /// Whether this bot takes an offer made to it.
    bool WouldAccept(const TradeOffer& offer) const;
    /// Whether this bot, as `counter.from`, takes a counter to its own offer.
    bool WouldAcceptCounter(const TradeOffer& counter) const;

    /// The turn of this bot's last search for a trade, or -1. It is saved with the game.
    int LastTradeTurn() const { return _lastTradeTurn; }
    void SetLastTradeTurn(int turn) { _lastTradeTurn = turn; }

private:
    enum class Order { CheapestFirst, DearestFirst };

    const GameState& State() const;
    const PlayerState& Me() const;
    double Whim();
    Money CashReserve() const;
    /// What it keeps back when building.
    Money BuildReserve() const;
    /// How far beyond its estimate of a square it bids.
    double BidCeilingFactor() const;
    Money SpareCash() const;
    Money EstimateValue(int square);
    std::vector<int> Ranked(std::vector<int> squares, Order order);
    /// Its squares in the order it gives them up: loose ones first, then the cheapest.
    std::vector<int> RankedForLiquidation();

    bool Trades() const;
    void TryTrade();
    void RedeemMortgages();
    void DevelopIfWorthwhile();
    int BestBuildingSite() const;
    void DecideBuy();
    bool WantsToBuy(int square);
    void DecideAuction();
    void HandleJail();
    void HandleDebt();
    void MortgageUpTo(Money debt);
    bool SellBuildingsUpTo(Money debt);

    GameEngine* _engine;
    int _me;
    BotLevel _level;
    BotStyle _style;
    std::optional<Rng> _rng;
    int _lastTradeTurn = -1;
};

} // namespace quendari
