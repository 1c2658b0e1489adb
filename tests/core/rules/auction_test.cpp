/*
 * Checks the auction that follows when a player declines to buy. Bidding starts with the seat that
 * landed, here seat 0, and goes round in seat order. Bid and PassBid act for the seat whose turn
 * it is, so the order of the calls decides who is bidding.
 */
#include "support/core/rules_test.hpp"

namespace quendari::fixture {
namespace {

// Three seats are in play, and seat 0 stands on the unowned Cedar, priced at 200,000, with the
// choice to buy still open.
class Auction : public RulesTest {
protected:
    Auction() {
        Restart(3);
        LandOn(*game, Cedar);
    }
};

TEST_F(Auction, IsNotHeldWhenTheLanderBuys) {
    Seat(0).cash = 199'999;
    EXPECT_FALSE(game->Buy());
    Seat(0).cash = 200'000;
    EXPECT_TRUE(game->Buy());
    EXPECT_EQ(At(Cedar).owner, 0);
    EXPECT_EQ(Seat(0).cash, 0);
}

TEST_F(Auction, GoesRoundUntilOneBidderIsLeft) {
    game->DeclineBuy();
    EXPECT_FALSE(game->Bid(0));
    EXPECT_TRUE(game->Bid(10'000));
    // A bid must beat the last one, and a refused bid does not use up the turn: seat 1 is still to
    // act.
    EXPECT_FALSE(game->Bid(10'000));
    EXPECT_FALSE(game->Bid(StartingCash + 1));
    EXPECT_TRUE(game->Bid(20'000));
    game->PassBid();
    EXPECT_EQ(game->Actor(), 0);
    game->PassBid();
    EXPECT_EQ(At(Cedar).owner, 1);
    EXPECT_EQ(Gain(1), -20'000);
    EXPECT_EQ(Now(), Phase::AwaitEndTurn);
}

TEST_F(Auction, AsksTheLastSeatEvenWhenNobodyHasBid) {
    game->DeclineBuy();
    game->PassBid();
    game->PassBid();
    EXPECT_EQ(game->Actor(), 2);
    game->PassBid();
    EXPECT_EQ(Last(Event::AuctionNoBids).en, "No bids — Cedar stays with the bank.");
    EXPECT_FALSE(At(Cedar).Owned());
}

TEST_F(Auction, TheLeaderCannotSpendItsBid) {
    Give(*game, 0, {Ash, Birch, Ferry});
    Give(*game, 1, {Coach});
    At(Ferry).mortgaged = true;
    game->DeclineBuy();
    // This leaves 40,000 free. A house on Ash costs 50,000 and is refused, although the seat's
    // cash would cover it.
    game->Bid(StartingCash - 40'000);
    EXPECT_FALSE(game->BuildHouse(Ash));
    EXPECT_FALSE(game->Unmortgage(Ferry));
    EXPECT_FALSE(game->ExecuteTrade({0, 1, {}, {Coach}, 40'001, 0}));
    EXPECT_FALSE(game->ExecuteTrade({1, 0, {Coach}, {}, 0, 40'001}));
    // The net cost counts: 50,000 out and 10,000 back is exactly the free 40,000, so paying the
    // bid then leaves 0.
    EXPECT_TRUE(game->ExecuteTrade({0, 1, {}, {Coach}, 50'000, 10'000}));
    game->PassBid();
    game->PassBid();
    EXPECT_EQ(Seat(0).cash, 0);
}

} // namespace
} // namespace quendari::fixture
