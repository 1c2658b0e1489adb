/*
 * Runs the auction of one square from opening to sale. `StartAuction` fills the list of bidders,
 * then each `Bid` or `PassBid` acts for `auctionCurrentBidder` and hands over to `AdvanceAuction`,
 * which either moves on to the next seat or closes. Between calls the auction lives in the
 * `auction...` fields of `Game`, and the money and the square change hands only at the close.
 */
#include "core/rules/auction.hpp"

#include <algorithm>

#include "core/data/loc.hpp"
#include "core/rules/turn_flow.hpp"

namespace quendari::rules {
namespace {

/// The first seat still bidding from `seat` on, round the table.
int BidderFrom(const std::vector<int>& bidders, int seat) {
    // The search needs the list in ascending seat order and not empty. With 0, 1 and 3 still in, a
    // start at 2 gives 3, and a start at 4 wraps round to 0.
    const auto next = std::lower_bound(bidders.begin(), bidders.end(), seat);
    return next == bidders.end() ? bidders.front() : *next;
}

void SellToHighBidder(Game& game, const SquareDef& def) {
    PlayerState& winner = game.state.players.at(game.auctionHighBidder);
    winner.cash -= game.auctionHighBid;
    game.state.squares[def.i].owner = winner.index;
    game.Log(winner.index, GameEventKind::AuctionWon,
             Loc::Both("{0} က {1} ကို လေလံတွင် {2} ဖြင့် ဝယ်ယူရရှိသည်။", "{0} wins {1} at {2}.", winner.name, def.Name(),
                       Loc::Money(game.auctionHighBid)),
             {.square = def.i, .amount = game.auctionHighBid});
}

void CloseAuction(Game& game) {
    const SquareDef& def = game.state.Def(game.auctionSquare);
    if (game.auctionHighBidder >= 0) {
        SellToHighBidder(game, def);
    } else {
        game.Log(-1, GameEventKind::AuctionNoBids,
                 Loc::Both("လေလံတွင် ဘယ်သူမှ မခေါ် — {0} {1}လက်ထဲ ပြန်ရောက်သည်။", "No bids — {0} stays with the {1}.", def.Name(),
                           game.state.board.Bank()),
                 {.square = def.i});
    }
    // Cleared before `FinishTurnStep`, so the turn goes on without traces of this auction.
    game.auctionSquare = game.auctionHighBidder = game.auctionCurrentBidder = -1;
    game.auctionHighBid = 0;
    game.auctionIn.clear();
    FinishTurnStep(game);
}

/// The last seat left is still asked, as long as nobody has bid.
void AdvanceAuction(Game& game) {
    // With a bid on the table, one remaining seat has won; without one, that seat may still bid or
    // pass, so the auction ends only when nobody is left.
    const std::size_t enough = game.auctionHighBidder >= 0 ? 2 : 1;
    if (game.auctionIn.size() < enough)
        CloseAuction(game);
    else
        game.auctionCurrentBidder = BidderFrom(game.auctionIn, game.auctionCurrentBidder + 1);
}

} // namespace

void StartAuction(Game& game, int square) {
    game.auctionSquare = square;
    game.auctionHighBid = 0;
    game.auctionHighBidder = -1;
    game.auctionIn.clear();
    for (const PlayerState* player : game.state.ActivePlayers()) game.auctionIn.push_back(player->index);
    game.auctionCurrentBidder = BidderFrom(game.auctionIn, game.state.current);
    game.SetPhase(Phase::Auction);
    game.Log(-1, GameEventKind::AuctionStart,
             Loc::Both("{0} အတွက် လေလံ စတင်သည်။", "Auction begins for {0}.", game.state.Def(square).Name()),
             {.square = square});
}

bool Bid(Game& game, Money amount) {
    game.Require({Phase::Auction});
    const PlayerState& bidder = game.state.players.at(game.auctionCurrentBidder);
    // The opening value of 0 means that the first bid must be positive, and no seat can bid more
    // than its cash.
    if (amount <= game.auctionHighBid || amount > bidder.cash) return false;
    game.auctionHighBid = amount;
    game.auctionHighBidder = bidder.index;
    game.Log(bidder.index, GameEventKind::Bid,
             Loc::Both("{0} က {1} ခေါ်သည်။", "{0} bids {1}.", bidder.name, Loc::Money(amount)),
             {.square = game.auctionSquare, .amount = amount});
    AdvanceAuction(game);
    return true;
}

void PassBid(Game& game) {
    game.Require({Phase::Auction});
    const PlayerState& bidder = game.state.players.at(game.auctionCurrentBidder);
    // `auctionCurrentBidder` still holds the seat that left, so the search for the next one starts
    // just after it.
    std::erase(game.auctionIn, bidder.index);
    game.Log(bidder.index, GameEventKind::AuctionPass, Loc::Both("{0} လေလံမှ ထွက်သည်။", "{0} drops out.", bidder.name),
             {.square = game.auctionSquare});
    AdvanceAuction(game);
}

} // namespace quendari::rules
