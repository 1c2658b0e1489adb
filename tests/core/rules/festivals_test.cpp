/*
 * Checks the festivals that open in certain rounds and what they do to rents and cash. Open starts
 * a chosen round by ending the last seat's turn in the round before, and returns the festival then
 * in force. A festival that would affect nobody is skipped, so tests hand out squares or cash
 * first.
 */
#include "support/core/rules_test.hpp"

namespace quendari::fixture {
namespace {

class Festivals : public RulesTest {
protected:
    Festivals() { Restart(4, {.festivals = true}); }

    Festival Open(int round) {
        game->state.round = round - 1;
        // Seat 3 is the last of four, so ending its turn is what moves the round on.
        game->state.current = 3;
        game->EndTurn();
        return game->state.festival;
    }
};

TEST_F(Festivals, TheCalendarWraps) {
    EXPECT_EQ(Calendar::MonthOf(-1), 11);
    EXPECT_EQ(Calendar::MonthName(13, false), "Kason");
    EXPECT_EQ(Calendar::NextFestivalRound(11), 12);
    // The search starts after the given round: 12 holds a festival itself, yet the answer is 15.
    EXPECT_EQ(Calendar::NextFestivalRound(12), 15);
}

TEST_F(Festivals, ThreeOfThemChangeRentsForOneRound) {
    Give(*game, 1, {Ash, Birch, Ferry});
    // The usual rents are 20,000 and 25,000. Tabaung raises Ash by half, Thingyan doubles Ferry,
    // and the flood cancels the rent of the one owned colour group.
    const auto rents = [&] { return std::array{game->CalculateRent(Ash, 7), game->CalculateRent(Ferry, 7)}; };
    EXPECT_EQ(Open(11), Festival::Tabaung);
    EXPECT_THAT(rents(), ElementsAre(30'000, 25'000));
    EXPECT_EQ(Open(12), Festival::Thingyan);
    EXPECT_THAT(rents(), ElementsAre(20'000, 50'000));
    EXPECT_EQ(Open(15), Festival::Flood);
    EXPECT_THAT(rents(), ElementsAre(0, 25'000));
    LandOn(*game, Birch);
    EXPECT_EQ(Last(Event::Land).en, "Birch is flooded — no rent due.");
    EXPECT_EQ(Open(16), Festival::None);
    EXPECT_THAT(rents(), ElementsAre(20'000, 25'000));
}

TEST_F(Festivals, NoneIsHeldWhenItWouldTouchNobody) {
    for (PlayerState& seat : game->state.players) seat.cash = 0;
    for (const int round : {3, 6, 9}) EXPECT_EQ(Open(round), Festival::None);
}

TEST_F(Festivals, TheRichestGivesAsFarAsItsCashGoes) {
    for (PlayerState& seat : game->state.players) seat.cash = 0;
    Give(*game, 1, {Grove});
    Seat(1).cash = 60'000;
    EXPECT_EQ(Open(6), Festival::Thadingyut);
    // Seats are paid 50,000 in seat order until the giver's 60,000 runs out, so seat 2 gets the
    // last 10,000 and seat 3 nothing.
    EXPECT_THAT(Last(Event::Festival).cash, ElementsAre(50'000, 0, 10'000, 0));
    EXPECT_EQ(Last(Event::Festival).other, 1);
}

TEST_F(Festivals, TheHarvestPaysForUnmortgagedSquares) {
    Give(*game, 2, {Ash, Ferry, Power});
    At(Power).mortgaged = true;
    EXPECT_EQ(Open(9), Festival::Harvest);
    // Ash and Ferry earn 10,000 each, and the mortgaged Power earns nothing.
    EXPECT_EQ(Gain(2), 20'000);
}

TEST_F(Festivals, TheFloodDrawsOnlyWhenItHasAChoice) {
    const auto rngState = [&] { return game->rng.State(); };
    const auto before = rngState();
    EXPECT_EQ(Open(15), Festival::None);
    EXPECT_EQ(rngState(), before);
    Give(*game, 1, {Ash});
    EXPECT_EQ(Open(15), Festival::Flood);
    EXPECT_EQ(game->state.floodGroup, "low");
    // With one owned group there is nothing to choose, so no number may be drawn. A needless draw
    // would shift all later dice.
    EXPECT_EQ(rngState(), before);
    Give(*game, 1, {Fir});
    EXPECT_EQ(Open(15), Festival::Flood);
    EXPECT_NE(rngState(), before);
}

} // namespace
} // namespace quendari::fixture
