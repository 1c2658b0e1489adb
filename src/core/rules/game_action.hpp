#pragma once

#include <string>
#include <vector>

#include "core/data/money.hpp"
#include "core/rules/trade_offer.hpp"

namespace quendari {

/// The numbers travel between devices: add new kinds at the end.
enum class ActionKind {
    Roll,
    Buy,
    DeclineBuy,
    Bid,
    PassBid,
    ResolveDebt,
    DeclareBankruptcy,
    BuildHouse,
    SellHouse,
    Mortgage,
    Unmortgage,
    PayJailFine,
    UseJailFreeCard,
    EndTurn,
    Trade,
};

/// One decision of a human, a bot or a peer. Only a trade names seats; every other action is the actor's.
struct GameAction {
    ActionKind kind = ActionKind::Roll;
    int square = -1;  ///< Where to build, sell, mortgage or redeem.
    Money amount = 0; ///< The bid.
    int from = -1;
    int to = -1;
    std::vector<int> give;
    std::vector<int> receive;
    Money giveCash = 0;
    Money receiveCash = 0;

    static GameAction Of(ActionKind kind, int square = -1, Money amount = 0);
    static GameAction Of(const TradeOffer& offer);

    TradeOffer ToOffer() const { return {from, to, give, receive, giveCash, receiveCash}; }
    /// "BuildHouse sq12", "Bid 60000", "Roll".
    std::string ToString() const;
    bool operator==(const GameAction&) const = default;
};

/// What one roll did.
struct RollResult {
    int die1 = 0;
    int die2 = 0;
    bool SentToJail = false; ///< By the third double.
    int From = 0;
    int To = 0; ///< 0 when the seat did not move.
    bool PassedGo = false;

    int Total() const { return die1 + die2; }
    bool IsDouble() const { return die1 == die2; }
};

} // namespace quendari
