#pragma once

#include <vector>

#include "core/data/money.hpp"

namespace quendari {

/// What the turn in progress has left open. A field that belongs to a phase is at its default in every other phase.
struct TurnState {
    int pendingBuySquare = -1;
    Money pendingDebt = 0;
    int pendingCreditor = -1; ///< -1 for the bank.
    bool extraTurn = false;   ///< The seat rolled doubles and will roll again.
    int turnMoveCount = 0;    ///< Landings since the last `EndTurn`.
    int auctionSquare = -1;
    Money auctionHighBid = 0;
    int auctionHighBidder = -1;
    int auctionCurrentBidder = -1;
    std::vector<int> auctionIn; ///< The seats still bidding, ascending.
    int buildSquare = -1;       ///< Under build-on-landing, where the current seat may build now.
};

} // namespace quendari
