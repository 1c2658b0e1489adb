/*
 * Checks building, selling, mortgaging and what property is worth. BuildHouse and SellHouse act
 * for the current seat, while the CanBuildHouse and CanSellHouse queries take a seat. A hotel
 * counts as the fifth building, and the bank's stock of houses and hotels limits moves in both
 * directions.
 */
#include "support/core/rules_test.hpp"

namespace quendari::fixture {
namespace {

using Building = RulesTest;

TEST_F(Building, NeedsAWholeUnmortgagedGroupAndGoesEvenly) {
    Give(*game, 0, {Ash});
    EXPECT_FALSE(game->BuildHouse(Ash));
    Give(*game, 0, {Birch});
    game->Mortgage(Birch);
    EXPECT_FALSE(game->BuildHouse(Ash));
    game->Unmortgage(Birch);
    EXPECT_TRUE(game->BuildHouse(Ash));
    // Ash has one house and Birch none, so a second on Ash would make the group uneven.
    EXPECT_FALSE(game->BuildHouse(Ash));
    EXPECT_FALSE(game->Mortgage(Ash));
    EXPECT_TRUE(game->BuildHouse(Birch));
    EXPECT_TRUE(game->BuildHouse(Birch));
    EXPECT_FALSE(game->SellHouse(Ash));
    EXPECT_TRUE(game->SellHouse(Birch));
    // The 6,000 is the tenth paid on Birch's loan of 60,000. Three houses cost 50,000 apiece, and
    // the one sold returns half.
    EXPECT_EQ(Gain(0), -6'000 - 3 * 50'000 + 25'000);
}

TEST_F(Building, AHotelTradesPlacesWithFourHouses) {
    Give(*game, 0, {Ash, Birch}, 4);
    game->state.housesLeft = 0;
    game->state.hotelsLeft = 1;
    EXPECT_TRUE(game->BuildHouse(Ash));
    // The hotel leaves the bank and the four houses it replaces go back, so they can serve when it
    // is sold.
    EXPECT_EQ(game->state.housesLeft, 4);
    EXPECT_FALSE(game->BuildHouse(Birch));
    EXPECT_TRUE(game->SellHouse(Ash));
    EXPECT_EQ(game->state.housesLeft, 0);
    EXPECT_EQ(game->state.hotelsLeft, 1);
}

TEST_F(Building, OnLandingAllowsOneBuildingWhereTheTokenStands) {
    Restart(2, HouseRules::Myanmar());
    Give(*game, 0, {Cedar, Ash, Birch});
    LandOn(*game, Cedar);
    EXPECT_FALSE(game->BuildHouse(Ash));
    // Cedar's group is not complete, but under these rules standing on an owned square is enough,
    // once per landing.
    EXPECT_TRUE(game->BuildHouse(Cedar));
    EXPECT_FALSE(game->BuildHouse(Cedar));
}

TEST_F(Building, WorthCountsCostsAndLiquidationCountsRefunds) {
    Give(*game, 0, {Ash}, HotelLevel);
    Give(*game, 0, {Ferry});
    At(Ferry).mortgaged = true;
    // Net worth takes Ash at its price of 100,000 and five buildings at cost, and the mortgaged
    // Ferry still adds 100,000. Liquidation takes half for Ash and the buildings and nothing for
    // Ferry.
    EXPECT_EQ(game->state.NetWorth(0) - StartingCash, 100'000 + 5 * 50'000 + 100'000);
    EXPECT_EQ(game->state.LiquidationValue(0) - StartingCash, 50'000 + 5 * 25'000);
}

TEST_F(Building, AHotelComesDownOnlyWhenTheBankHasFourHousesForIt) {
    Give(*game, 0, {Ash, Birch}, HotelLevel);
    game->state.housesLeft = 3;
    EXPECT_FALSE(game->CanSellHouse(0, Ash));
    EXPECT_FALSE(game->SellHouse(Ash));
    game->state.housesLeft = 4;
    EXPECT_TRUE(game->SellHouse(Ash));
    EXPECT_EQ(At(Ash).houses, 4);
    EXPECT_EQ(game->state.housesLeft, 0);
}

TEST_F(Building, AnyoneMayAskAboutTheStandardRulesButOnLandingOnlyTheTokenOnTheSquare) {
    Give(*game, 1, {Ash, Birch});
    EXPECT_TRUE(game->CanBuildHouse(1, Ash));
    // Seat 1 could build, but the call acts for seat 0, whose turn it is.
    EXPECT_FALSE(game->BuildHouse(Ash));
    Restart(2, HouseRules::Myanmar());
    Give(*game, 0, {Cedar});
    LandOn(*game, Cedar);
    EXPECT_TRUE(game->CanBuildHouse(0, Cedar));
    At(Cedar).owner = 1;
    EXPECT_FALSE(game->CanBuildHouse(1, Cedar));
}

TEST(Redemption, CostsATenthMoreWithHalvesToEven) {
    // The fee is rounded, not the total: a tenth of 25 is 2.5, which becomes 2 and gives 27, and
    // 3.5 becomes 4 and gives 39. Rounding 27.5 and 38.5 would give 28 and 38.
    for (const auto& [loan, cost] : {std::pair<Money, Money>{25, 27}, {35, 39}, {100'000, 110'000}}) {
        SquareDef square;
        square.mortgage = loan;
        EXPECT_EQ(square.UnmortgageCost(), cost) << loan;
    }
}

} // namespace
} // namespace quendari::fixture
