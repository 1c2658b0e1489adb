#pragma once

#include "core/rules/trade_offer.hpp"

#include <optional>

namespace quendari {

class Match;

/// The offer that a bot about to roll makes to the first human at this device, if it has one and has not made one
/// lately. Starts that bot's cooldown.
std::optional<TradeOffer> TakeBotOffer(Match& match, int bot);

/// A human's way to a decision on one offer.
struct OfferNegotiation {
    static constexpr int CounterTries = 3;

    enum class Answer { Open, Declined, Accepted };

    TradeOffer offer;
    int countersLeft = 0;
    Answer answer = Answer::Open;
    /// The cash of a counter that the bot took.
    std::optional<Money> agreedCash;
    /// The bot's reply to a counter that it refused.
    std::string note;

    /// What an acceptance executes.
    TradeOffer Final() const;
    /// Asks the offering bot for `cash` in place of what it offered. A refusal uses one try.
    void SendCounterOffer(Match& match, Money cash);
};

} // namespace quendari
