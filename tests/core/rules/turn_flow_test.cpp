/*
 * Checks the course of a game from seating to the last round: the opening deal, doubles, the ways
 * out of jail, round counting and the final ranking. Helpers fix the dice where the path matters,
 * and seats that are not under test just end their turns. Jail holds most of the cases, because a
 * double, a fine, a card or a debt each lead out of it differently.
 */
#include "support/core/rules_test.hpp"

namespace quendari::fixture {
namespace {

class TurnFlow : public RulesTest {
protected:
    /// Seat 0 goes to jail, and its next turn comes round.
    void JailFirstSeat() {
        LandOn(*game, GoToJail);
        // One call ends seat 0's turn and the other seat 1's, so this suits a game of two.
        PassTurns(2);
    }
    void PassTurns(int turns) {
        for (int i = 0; i < turns; ++i) game->EndTurn();
    }
};

TEST_F(TurnFlow, ATableSeatsTwoToSix) {
    GameEngine lonely(Board(), Cards());
    lonely.AddPlayer("A", false, BotLevel::Hard);
    // The level is dropped when the second argument is false.
    EXPECT_EQ(lonely.state.players[0].botLevel, BotLevel::None);
    EXPECT_THROW(lonely.Start(), InvalidOperation);
    Restart(6);
    EXPECT_THROW(game->AddPlayer("G", true), InvalidOperation);
}

TEST_F(TurnFlow, AQuickGameDealsEquallyAtHalfPrice) {
    // One percent of the starting cash is less than half the price of the squares dealt, so that
    // case checks that cash stops at 0 and does not go negative.
    for (const int cashPercent : {50, 1}) {
        Restart(3, {.dealProperties = 5, .startingCashPercent = cashPercent});
        for (const PlayerState& seat : game->state.players) {
            const Money dealt = game->state.NetWorth(seat.index) - seat.cash;
            // Five squares are asked for, but each of the three seats gets the same two.
            EXPECT_EQ(game->state.OwnedBy(seat.index).size(), 2u);
            EXPECT_EQ(seat.cash, cashPercent == 1 ? 0 : StartingCash / 2 - dealt / 2);
            EXPECT_TRUE(seat.lapDone);
        }
    }
}

TEST_F(TurnFlow, DoublesAreDampedForFreeSeatsOnly) {
    const auto shareOfDoubles = [&](int doublesSoFar, bool jailed) {
        constexpr int Rolls = 4000;
        int doubles = 0;
        for (int seed = 0; seed < Rolls; ++seed) {
            // A new seed for each roll keeps the sample the same on every run. The phase and the
            // seat are reset as well, since the roll before has changed them.
            game->rng = Rng(seed);
            game->state.phase = Phase::AwaitRoll;
            Seat(0) = {.inJail = jailed, .doublesInARow = doublesSoFar};
            doubles += game->Roll().IsDouble();
        }
        return static_cast<double>(doubles) / Rolls;
    };
    // Fair dice give 1/6. A first double is cut to two thirds of that and a second to five
    // twelfths, while a jailed seat keeps the full chance.
    EXPECT_NEAR(shareOfDoubles(0, false), 1.0 / 9, 0.015);
    EXPECT_NEAR(shareOfDoubles(1, false), 5.0 / 72, 0.015);
    EXPECT_NEAR(shareOfDoubles(0, true), 1.0 / 6, 0.015);
}

TEST_F(TurnFlow, DoublesRollAgainUntilTheThirdLeadsToJail) {
    for (const int die : {5, 2}) {
        Roll(*game, die, die);
        game->EndTurn();
        EXPECT_EQ(game->state.turnNumber, 1);
    }
    EXPECT_TRUE(Roll(*game, 1, 1).SentToJail);
    // The seat goes to jail from where it stood, without moving the 2 just rolled. It had gone 10
    // and then 4 squares to Parking, so the steps are 10 - 14 = -4.
    EXPECT_EQ(Last(Event::GoToJail).square, Parking);
    EXPECT_EQ(Last(Event::GoToJail).steps, Jail - Parking);
    game->EndTurn();
    EXPECT_EQ(game->state.current, 1);
}

TEST_F(TurnFlow, DoublesOpenTheJailWithoutAnExtraRoll) {
    JailFirstSeat();
    EXPECT_EQ(Now(), Phase::AwaitJailChoice);
    EXPECT_EQ(Roll(*game, 2, 2).To, Parking);
    game->EndTurn();
    EXPECT_EQ(game->state.current, 1);
    EXPECT_EQ(Gain(0), 0);
}

TEST_F(TurnFlow, TheSecondFailedAttemptForcesTheFine) {
    JailFirstSeat();
    Roll(*game, 1, 3);
    EXPECT_EQ(Last(Event::InJail).en, "No doubles — stays in jail (1/2).");
    PassTurns(2);
    Roll(*game, 1, 3);
    // The fine is paid before the move, and the failed roll is then used for it.
    EXPECT_THAT(EventsSinceRoll(*game), ElementsAre(Event::Info, Event::Payment, Event::LeaveJail, Event::Move));
    EXPECT_EQ(Gain(0), -50'000);
}

TEST_F(TurnFlow, AnyLimitBelowTwoForcesTheFineAtOnce) {
    // 0 and -3 behave like 1, as the text "1 of 1" shows.
    for (const int limit : {1, 0, -3}) {
        BoardFile board = Board();
        board.settings.maxJailTurns = limit;
        game = NewGame(2, HouseRules::Standard(), Cards(), board);
        JailFirstSeat();
        Roll(*game, 1, 3);
        EXPECT_EQ(Last(Event::Info).en, "Failed attempt 1 of 1 — must pay the fine.") << limit;
        EXPECT_FALSE(Seat(0).inJail);
        // Destroys the game while the board it was built from still exists; `board` is local to
        // the loop body.
        game.reset();
    }
}

TEST_F(TurnFlow, AForcedFinePaidAsADebtReleasesAndMoves) {
    JailFirstSeat();
    Give(*game, 0, {Birch});
    // One failed attempt is already on record, so the next roll forces the fine.
    Seat(0).jailTurns = 1;
    Seat(0).cash = 0;
    Roll(*game, 1, 4);
    EXPECT_FALSE(game->ResolveDebt());
    game->Mortgage(Birch);
    EXPECT_TRUE(game->ResolveDebt());
    EXPECT_FALSE(Seat(0).inJail);
    EXPECT_EQ(Last(Event::LeaveJail).amount, 50'000);
    EXPECT_EQ(Seat(0).cash, 10'000);
    // The roll of 1 and 4 was held back until the debt was paid, then moved the seat five squares
    // from Jail to Coach.
    EXPECT_EQ(game->pendingBuySquare, Coach);
}

TEST_F(TurnFlow, TheFineOrACardFreesTheSeatBeforeItRolls) {
    Restart(2, {.freeParkingPot = true});
    EXPECT_FALSE(game->PayJailFine());
    JailFirstSeat();
    EXPECT_FALSE(game->UseJailFreeCard());
    EXPECT_TRUE(game->PayJailFine());
    EXPECT_EQ(game->state.freeParkingPot, 50'000);
    JailFirstSeat();
    Seat(0).jailFreeCards = 1;
    EXPECT_TRUE(game->UseJailFreeCard());
    // Leaving by card does not use up the turn; the seat still has to roll.
    EXPECT_EQ(Now(), Phase::AwaitRoll);
    EXPECT_EQ(Seat(0).jailFreeCards, 0);
}

TEST_F(TurnFlow, RoundsAreCountedPastABankruptFirstSeat) {
    Restart(3);
    Seat(0).bankrupt = true;
    PassTurns(3);
    EXPECT_EQ(game->state.current, 1);
    // Play goes from seat 0 to 1, 2 and back to 1. Seat 0 never gets a turn again, so the round
    // has to advance without it.
    EXPECT_EQ(game->state.round, 2);
}

TEST_F(TurnFlow, TheRoundLimitRanksByWorthThenCashThenSeat) {
    Restart(4, {.roundLimit = 2});
    // A is worth 1 less than C, and B has Ash but 100,000 less cash. C and D are equal in both, so
    // the lower seat decides.
    Seat(0).cash -= 1;
    Give(*game, 1, {Ash});
    Seat(1).cash -= 100'000;
    PassTurns(4);
    EXPECT_EQ(Last(Event::Info).en, "Final round (2/2) — richest player wins after it.");
    PassTurns(4);
    EXPECT_EQ(Last(Event::Win).en, "2 rounds played — C wins with 1,500,000 Ks!");
    EXPECT_EQ(game->state.round, 2);
    // One snapshot for each of the two rounds and one at the end.
    EXPECT_EQ(game->stats.worth.size(), 3u);
    EXPECT_FALSE(game->Apply(GameAction::Of(ActionKind::EndTurn)));
}

} // namespace
} // namespace quendari::fixture
