/*
 * Plays turns at the table through its buttons and checks both the engine's state and what the
 * table shows. Journey sets up a game with a stage function, loads the dice and clicks "Roll
 * dice", after which a test picks from the choices on offer. Further tests cover the order of
 * events, a table at rest and whole games played by clicking.
 */
#include "screens/table/presenter.hpp"
#include "support/app/test_app.hpp"
#include "support/core/fixture_board.hpp"

#include <gmock/gmock.h>

namespace quendari {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

constexpr int Hakha = 1;
constexpr int Mindat = 3;
constexpr int Loikaw = 6;
constexpr int JailSquare = 10;
constexpr int Yangon = 39;

/// Two humans, so that nobody moves unless the test clicks.
struct Journey : testing::Test {
    void Start(const std::function<void(GameEngine&)>& stage, RuleSet rules = RuleSet::Standard) {
        app.StartGame({.humans = 2, .rules = rules}, stage);
    }
    // Places the piece three squares short and rolls 1 and 2: for square 6 it starts on 3. The
    // dice differ, so doubles play no part. The square must be 3 or higher, or the start would be
    // negative.
    void RollOnto(int square) {
        Me().position = square - 3;
        Roll(1, 2);
    }
    void Roll(int die1, int die2) {
        fixture::LoadDice(app.Engine(), die1, die2);
        app.Choose("Roll dice");
    }
    // Writes through this bypass the presenter, so a test that reads the choices next calls
    // RefreshAll first.
    PlayerState& Me() { return app.Engine().state.players[0]; }
    const GameState& State() { return app.Engine().state; }

    TestApp app;
};

// Position, flag and phase belong together: the phase makes the engine wait for a jail choice.
// Serves as a stage and also in the middle of a game.
void Jail(GameEngine& engine) {
    engine.state.players[0].position = JailSquare;
    engine.state.players[0].inJail = true;
    engine.state.phase = Phase::AwaitJailChoice;
}

TEST_F(Journey, ACostlyPurchaseAsksFirst) {
    // One short of twice the price, so the purchase takes more than half the cash. At a price of
    // 100 the player would have 199 and keep 99.
    Start([](GameEngine& engine) { engine.state.players[0].cash = 2 * engine.state.Def(Loikaw).price - 1; });
    RollOnto(Loikaw);
    app.Choose("Buy");
    EXPECT_TRUE(app.Ui().Sees("Buy Loikaw?"));
    app.Choose("Cancel");
    EXPECT_EQ(State().squares[Loikaw].owner, -1);

    // The first click is on the bar, the second answers the question.
    app.Choose("Buy");
    app.Choose("Buy");
    EXPECT_EQ(State().squares[Loikaw].owner, 0);
    EXPECT_EQ(Me().cash, State().Def(Loikaw).price - 1);
    EXPECT_THAT(app.Choices(), ElementsAre("End turn", "Trade"));
}

TEST_F(Journey, AnAuctionPassesTheBarFromBidderToBidder) {
    Start({});
    const Money cash = Me().cash;
    RollOnto(Loikaw);
    app.Choose("Decline");
    // The first bidder is taken from the engine. With two players the bids alternate, so this one
    // bids 10,000, the other 20,000, this one 30,000, and the other passes.
    const int winner = app.Engine().Actor();
    for (const char* choice : {"Bid 10,000", "Bid 20,000", "Bid 30,000", "Pass"}) app.Choose(choice);
    EXPECT_EQ(State().squares[Loikaw].owner, winner);
    EXPECT_EQ(State().players[winner].cash, cash - 30'000);
    EXPECT_EQ(State().players[1 - winner].cash, cash);
}

TEST_F(Journey, JailIsLeftByTheFine) {
    Start(Jail);
    const Money cash = Me().cash;
    EXPECT_THAT(app.Choices(), ElementsAre("Roll dice", "Pay fine"));
    app.Choose("Pay fine");
    EXPECT_FALSE(app.Running().match.View().inJail[0]);
    EXPECT_EQ(Me().cash, cash - State().board.settings.jailFine);
}

TEST_F(Journey, JailIsLeftByACardOrByDoubles) {
    Start(Jail);
    // Without cash the fine is no longer offered, which leaves the dice and the card.
    Me().cash = 0;
    Me().jailFreeCards = 1;
    app.Running().presenter.RefreshAll();
    EXPECT_THAT(app.Choices(), ElementsAre("Roll dice", "Use card"));
    app.Choose("Use card");
    EXPECT_EQ(std::tuple(Me().inJail, Me().jailFreeCards, Me().cash), std::tuple(false, 0, 0));

    Jail(app.Engine());
    app.Running().presenter.RefreshAll();
    // The doubles both free the player and move the piece: 10 + 5 + 5 = 20, with nothing paid.
    Roll(5, 5);
    EXPECT_EQ(std::tuple(Me().inJail, Me().position, Me().cash), std::tuple(false, 20, 0));
}

TEST_F(Journey, LandingOnOnesOwnCityOffersAHouse) {
    Start([](GameEngine& engine) { fixture::Give(engine, 0, {Loikaw}); }, RuleSet::Myanmar);
    const Money cash = Me().cash;
    RollOnto(Loikaw);
    EXPECT_THAT(app.Choices(), ElementsAre(StartsWith("Build house"), "End turn"));
    app.Choose("Build house");
    // Read from the view and not the engine, so the house must also have reached the table.
    EXPECT_EQ(app.Running().match.View().houses[Loikaw], 1);
    EXPECT_EQ(Me().cash, cash - State().board.GroupOf(Loikaw)->houseCost);
}

TEST_F(Journey, AutoRaisePaysADebt) {
    Start([](GameEngine& engine) {
        fixture::Give(engine, 0, {Hakha, Yangon});
        fixture::Give(engine, 1, {Loikaw});
        engine.state.players[0].cash = 0;
    });
    const Money creditorCash = State().players[1].cash;
    // Worked out before the landing, with 3 as the total that RollOnto rolls.
    const Money rent = app.Engine().CalculateRent(Loikaw, 3);
    RollOnto(Loikaw);
    EXPECT_THAT(app.Choices(), ElementsAre("Choose myself", "Auto raise"));
    app.Choose("Auto raise");
    // Mortgaging Hakha alone covers the rent, so Yangon must be left as it was. What the mortgage
    // brings beyond the rent stays with the player.
    EXPECT_TRUE(State().squares[Hakha].mortgaged);
    EXPECT_FALSE(State().squares[Yangon].mortgaged);
    EXPECT_EQ(Me().cash, State().Def(Hakha).mortgage - rent);
    EXPECT_EQ(State().players[1].cash, creditorCash + rent);
}

TEST_F(Journey, BankruptcyEndsTheGameAndItsSave) {
    Start([](GameEngine& engine) {
        fixture::Give(engine, 0, {Mindat});
        // Hotels on squares 37 and 39 raise the rent beyond what 1,000 in cash and Mindat can
        // cover.
        fixture::Give(engine, 1, {Yangon - 2, Yangon}, HotelLevel);
        engine.state.players[0].cash = 1'000;
    });
    const Money creditorCash = State().players[1].cash;
    RollOnto(Yangon);
    // A save exists before the bankruptcy, so its absence at the end is the work of the
    // bankruptcy.
    EXPECT_TRUE(app.Game().saves.ReadSave());
    app.Choose("Bankrupt");
    app.Choose("Bankrupt");
    EXPECT_EQ(State().winner, 1);
    EXPECT_EQ(State().squares[Mindat].owner, 1);
    EXPECT_EQ(State().players[1].cash, creditorCash + 1'000);
    EXPECT_FALSE(app.Game().saves.ReadSave());
}

TEST_F(Journey, TheBarIsDeadWhileEventsPlayAndSurvivesAStaleChoice) {
    app.Game().BeginGame();
    EXPECT_FALSE(app.Running().view.Panel().ButtonBar().IsEnabled());
    app.AwaitHuman();
    // Nobody is bidding, so this stands for a choice that comes too late. It costs one warning and
    // the usual choices stay up.
    app.Running().bar.Act(&GameEngine::PassBid);
    app.AwaitHuman();
    EXPECT_EQ(app.log.warnings.size(), 1u);
    EXPECT_THAT(app.Choices(), testing::Contains("Roll dice"));
}

TEST_F(Journey, TheSettingsSheetHoldsTheGameThroughItsRebuilds) {
    // With bots alone the action count moves by itself, so a count that stands still means the
    // sheet is holding the game.
    app.StartGame({.humans = 0});
    app.Ui().Click("Board, speed, sound");
    app.Ui().Settle();
    app.Ui().Click("Slow");
    app.Ui().Wait(5);
    const int actions = app.Engine().ActionCount();
    app.Ui().Wait(20);
    EXPECT_EQ(app.Engine().ActionCount(), actions);
    // The fallback of -1 would show that the click on "Slow" stored nothing.
    EXPECT_EQ(app.Game().app.preferences.GetInt("quendari.speed", -1), 0);

    app.Ui().Back();
    app.Ui().Wait(20);
    EXPECT_GT(app.Engine().ActionCount(), actions);
}

TEST_F(Journey, AWaitingTableSleeps) {
    Start({});
    app.Ui().Wait(5);
    std::ignore = app.Ui().Capture();
    app.Ui().Wait(1);
    // With nothing to draw and no wake time set, an idle table asks for no further frames.
    EXPECT_FALSE(app.Program().NeedsDraw());
    EXPECT_EQ(app.Program().SecondsUntilWake(), Never);
}

TEST(Presentation, ShowsAWalkBeforeTheSalaryItEarned) {
    using enum GameEventKind;
    std::vector<LogEntry> events = {{.player = 0, .kind = PassGo},
                                    {.player = 0, .kind = Move},
                                    {.player = 0, .kind = Move},
                                    {.player = 0, .kind = PassGo},
                                    {.player = 1, .kind = Move}};
    // The first PassGo changes places with the Move after it. The second keeps its place, as the
    // next Move is another player's.
    ReorderForPresentation(events);
    std::vector<GameEventKind> kinds;
    for (const LogEntry& event : events) kinds.push_back(event.kind);
    EXPECT_THAT(kinds, ElementsAre(Move, PassGo, Move, PassGo, Move));
}

class WholeGame : public testing::TestWithParam<RuleSet> {};

TEST_P(WholeGame, IsPlayedByClicksWithTheTableAlwaysInStep) {
    TestApp app;
    app.StartGame({.humans = 1, .players = 3, .rules = GetParam(), .rounds = 12});
    const Match& match = app.Running().match;
    // Popups are answered first. At each other decision the view must equal the engine's state
    // before the next click.
    while (!match.IsOver()) {
        if (app.Game().shell.PopupOpen()) {
            app.Choose(app.Ui().Sees("Trade offer") ? "Accept" : app.Choices().front());
            continue;
        }
        ViewState live;
        live.CopyFrom(match.State());
        ASSERT_TRUE(match.View() == live);
        const std::vector<std::string> choices = app.Choices();
        // The first choice is taken except for a debt, where "Choose myself" would leave the
        // raising to the test: of "Choose myself" and "Auto raise" the last is clicked.
        app.Choose(choices.front() == "Choose myself" ? choices.back() : choices.front());
    }
    EXPECT_GE(match.State().winner, 0);
    EXPECT_THAT(app.log.warnings, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(BothRuleSets, WholeGame, testing::Values(RuleSet::Myanmar, RuleSet::Standard));

} // namespace
} // namespace quendari
