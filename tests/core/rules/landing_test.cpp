/*
 * Checks what landing on a square costs or earns: rent, both taxes, the parking pot and the salary
 * at Go. Some cases ask the engine for an amount directly, and others land a seat and read the
 * log, the cash and the phase that follow. A payment the seat cannot cover moves no money and
 * leaves the game waiting on a debt.
 */
#include "support/core/rules_test.hpp"

namespace quendari::fixture {
namespace {

using Landing = RulesTest;

TEST_F(Landing, RentGrowsWithGroupsBuildingsAndSets) {
    // The 7 is the dice total, which matters for Power: 28,000 is 7 times 4,000, and with Water
    // owned too it is 7 times 10,000.
    const auto rent = [&](int square) { return game->CalculateRent(square, 7); };
    EXPECT_EQ(rent(Ash), 0);
    Give(*game, 1, {Ash, Ferry, Power});
    EXPECT_THAT((std::array{rent(Ash), rent(Ferry), rent(Power)}), ElementsAre(10'000, 25'000, 28'000));
    Give(*game, 1, {Birch, Coach, Tram, Water});
    // A mortgaged Birch earns nothing itself but still completes the set, so the rent on Ash
    // doubles to 20,000.
    At(Birch).mortgaged = true;
    EXPECT_THAT((std::array{rent(Ash), rent(Birch), rent(Ferry), rent(Power)}),
                ElementsAre(20'000, 0, 100'000, 70'000));
    Give(*game, 1, {Ash}, HotelLevel);
    EXPECT_EQ(rent(Ash), 400'000);
}

TEST_F(Landing, RentIsPaidWholeOrBecomesADebt) {
    // The exact rent and one less. With 19,999 nothing is taken, not even in part.
    for (const Money cash : {20'000, 19'999}) {
        Restart(2);
        Give(*game, 1, {Cedar});
        Seat(0).cash = cash;
        LandOn(*game, Cedar);
        const bool paid = cash == 20'000;
        EXPECT_EQ(Last(Event::Rent).en, "Cedar is owned by B — rent 20,000 Ks.");
        EXPECT_EQ(Now(), paid ? Phase::AwaitEndTurn : Phase::AwaitDebt);
        EXPECT_EQ(Seat(0).cash, paid ? 0 : cash);
        EXPECT_EQ(Gain(1), paid ? 20'000 : 0);
        // The statistics count the rent when it falls due, so the debt case shows the same 20,000.
        EXPECT_THAT(game->stats.rentReceived, ElementsAre(0, 20'000));
        EXPECT_EQ(game->stats.TopRentSquare(), Cedar);
        EXPECT_EQ(game->stats.biggestRentOwner, 1);
    }
}

TEST_F(Landing, TaxIsGraduatedCappedAndRounded) {
    // A tenth of what lies above 1,000,000, to the nearest thousand: 14,990 gives 1,499 and so
    // 1,000, while 15,000 gives 1,500 and rounds up to 2,000. The last pair is more than a flat
    // tenth of the excess would give.
    for (const auto& [worth, tax] :
         {std::pair(1'000'000, 0), {1'014'990, 1'000}, {1'015'000, 2'000}, {2'500'000, 200'000}}) {
        Seat(0).cash = worth;
        EXPECT_EQ(game->CalculateTax(0, IncomeTax), tax);
    }
    Give(*game, 0, {Ash}, 3);
    Give(*game, 0, {Birch}, HotelLevel);
    EXPECT_EQ(game->CalculateTax(0, HouseTax), 80'000);
    Give(*game, 0, {Fir}, HotelLevel);
    LandOn(*game, HouseTax);
    EXPECT_EQ(Last(Event::Tax).en, "House tax (3 house(s), 2 hotel(s)) — pay 120,000 Ks.");
}

TEST_F(Landing, TaxesFeedThePotThatParkingPaysOut) {
    Restart(2, {.freeParkingPot = true});
    LandOn(*game, IncomeTax);
    game->EndTurn();
    LandOn(*game, Parking);
    EXPECT_EQ(Gain(0), -50'000);
    EXPECT_THAT(game->stats.jackpot, ElementsAre(0, 50'000));
    EXPECT_EQ(Gain(1), 50'000);
    EXPECT_EQ(game->state.freeParkingPot, 0);
}

TEST_F(Landing, MyanmarRulesWaitForTheFirstLapAndDoubleAnExactSalary) {
    Restart(2, HouseRules::Myanmar());
    LandOn(*game, Cedar);
    // No purchase is offered on the first lap.
    EXPECT_THAT(EventsSinceRoll(*game), ElementsAre(Event::Move, Event::FirstLap));
    game->EndTurn();
    LandOn(*game, Go);
    // Stopping exactly on Go pays twice the salary of 200,000.
    EXPECT_EQ(Gain(1), 400'000);
    game->EndTurn();
    LandOn(*game, Ash);
    // The single salary shows that seat 0 passed Go on its way. Its first lap is over, so there is
    // now a purchase to decline.
    EXPECT_EQ(Gain(0), 200'000);
    game->DeclineBuy();
    EXPECT_EQ(Last(Event::Decline).square, Ash);
}

} // namespace
} // namespace quendari::fixture
