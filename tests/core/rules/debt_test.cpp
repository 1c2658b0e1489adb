/*
 * Checks what happens when a seat can't pay: raising cash, or going bankrupt to another player or
 * to the bank. Owe leaves seat 0 facing a bill larger than its cash. The square chosen decides the
 * creditor, Grove for seat 1 and HouseTax for the bank.
 */
#include "support/core/rules_test.hpp"

namespace quendari::fixture {
namespace {

class Debt : public RulesTest {
protected:
    /// Seat 0, with 1,000 in hand, a hotel, a mortgage and a jail card, lands on a bill.
    void Owe(int players, int square) {
        Restart(players, {.freeParkingPot = true});
        Give(*game, 0, {Ash}, HotelLevel);
        Give(*game, 0, {Ferry});
        Give(*game, 1, {Grove}, 3);
        At(Ferry).mortgaged = true;
        // The deck must list the card as out to match the seat's count, or returning it to the
        // deck would fail.
        game->chestDeck.Import({{}, {}, {"bail"}}, Cards().chest);
        Seat(0).jailFreeCards = 1;
        Seat(0).cash = 1'000;
        LandOn(*game, square);
    }
};

TEST_F(Debt, ACreditorTakesEverythingAsItIs) {
    Owe(2, Grove);
    EXPECT_TRUE(game->CanDeclareBankruptcy());
    game->DeclareBankruptcy();
    // The hotel is sold at half price, five times 25,000, and the proceeds go to the creditor with
    // the remaining 1,000.
    EXPECT_EQ(Gain(1), 1'000 + 5 * 25'000);
    EXPECT_THAT(game->state.OwnedBy(1), ElementsAre(Ash, Ferry, Grove));
    EXPECT_TRUE(At(Ferry).mortgaged);
    EXPECT_EQ(Seat(1).jailFreeCards, 1);
    EXPECT_EQ(game->state.hotelsLeft, 12);
    EXPECT_EQ(game->state.winner, 1);
    EXPECT_THAT(game->stats.bankruptOrder, ElementsAre(0));
}

TEST_F(Debt, TheBankFreesTheSquaresAndTheCard) {
    Owe(3, HouseTax);
    // Sales could still cover this bill, so the query says no, yet the call below goes through.
    EXPECT_FALSE(game->CanDeclareBankruptcy());
    game->DeclareBankruptcy();
    EXPECT_FALSE(At(Ferry).Owned() || At(Ferry).mortgaged);
    EXPECT_FALSE(game->chestDeck.HoldsJailFreeCard());
    EXPECT_EQ(game->state.freeParkingPot, 0);
    EXPECT_EQ(Now(), Phase::AwaitEndTurn);
}

TEST_F(Debt, RaisedCashPaysTheWholeDebt) {
    Owe(2, HouseTax);
    game->SellHouse(Ash);
    // One sale brings the cash to 26,000, short of the 50,000 bill, and nothing is paid in part.
    // The second brings 51,000.
    EXPECT_FALSE(game->ResolveDebt());
    game->SellHouse(Ash);
    EXPECT_TRUE(game->ResolveDebt());
    EXPECT_EQ(game->state.freeParkingPot, 50'000);
}

TEST_F(Debt, AHotelThatCannotBeSoldDoesNotBarBankruptcy) {
    Owe(2, HouseTax);
    game->state.housesLeft = 3;
    EXPECT_FALSE(game->SellHouse(Ash));
    // Ferry is already mortgaged and Ash's hotel is stuck, so nothing more can be raised.
    EXPECT_TRUE(game->CanDeclareBankruptcy());
}

} // namespace
} // namespace quendari::fixture
