#pragma once

#include "core/rules/player_state.hpp"

namespace quendari::bots {

/// What sets the three strengths apart. Money is in the modern board's units.
struct LevelTraits {
    Money earlyReserve;      ///< Cash kept in hand in the opening turns,
    Money lateReserve;       ///< and after them.
    double bidFactor;        ///< How far beyond a square's value it bids.
    double valueOddsWeight;  ///< How much it cares how often a square is landed on: when valuing,
    double buildOddsWeight;  ///< and when building.
    int lateGameTurn;        ///< After this turn it buys only what is worth its price.
    double tradeMargin;      ///< The profit it wants from a trade, as a share of what it hands over,
    double completionMargin; ///< and more when the trade completes a rival's group.
    int cashOffers;          ///< How many times it raises a cash offer before giving up.
};

/// What sets the four temperaments apart, in percent of the level's own numbers.
struct StyleTraits {
    int reservePercent;
    int buildReservePercent;
    int lateGamePercent;
    double bidFactor;
};

constexpr LevelTraits TraitsOf(BotLevel level) {
    switch (level) {
    case BotLevel::Easy: return {40'000, 40'000, 0.95, 0, 0, 12, 0, 0, 5};
    case BotLevel::Normal: return {60'000, 110'000, 1.3, 0.4, 0.5, 32, 0.08, 0.22, 5};
    case BotLevel::Hard: return {50'000, 100'000, 1.8, 0.9, 1.0, 44, 0.25, 0.45, 7};
    case BotLevel::None: break;
    }
    // The stand-in for a human who has run out of time.
    return {60'000, 110'000, 1.3, 0, 0, 12, 0.08, 0.22, 5};
}

constexpr StyleTraits TraitsOf(BotStyle style) {
    switch (style) {
    case BotStyle::Buyer: return {50, 100, 300, 1.2};
    case BotStyle::Saver: return {180, 100, 50, 0.85};
    case BotStyle::Builder: return {100, 50, 100, 1.0};
    case BotStyle::Balanced: break;
    }
    return {100, 100, 100, 1.0};
}

} // namespace quendari::bots
