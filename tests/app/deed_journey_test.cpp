/*
 * Plays deeds, debts and trades through the real screens: a test prepares the engine's state in a
 * callback of StartGame, presses buttons by their text, then compares what is shown with what the
 * engine holds. The Deeds fixture owns the app and the shortcuts, of which AwaitBotOffer brings a
 * game to the point where a bot's offer is open. The two tests at the end stand outside the
 * fixture: one lays out offers with long names on its own app, the other checks the stepping and
 * reading of cash without any app.
 */
#include "base/text.hpp"
#include "engine/ui/text_field.hpp"
#include "screens/deeds/cash_controls.hpp"
#include "support/app/test_app.hpp"
#include "support/core/fixture_board.hpp"

#include <gmock/gmock.h>

namespace quendari {
namespace {

using fixture::Give;
using testing::IsEmpty;

// Square indices, used for Tiles(), Def() and the engine's squares alike. Hakha and Mindat
// together fill one colour group; Mandalay and Yangon are the pair that the bot's offer turns on.
constexpr int Hakha = 1;
constexpr int Mindat = 3;
constexpr int Loikaw = 6;
constexpr int Mandalay = 37;
constexpr int Yangon = 39;

struct Deeds : testing::Test {
    void TapTile(int square) {
        app.Ui().Click(*app.Running().view.Board().Tiles()[square].root);
        // Lets what the tap opened come to rest, so that the caller can look at it or audit it at
        // once.
        app.Ui().Settle();
    }
    void TypeCash(const char* fieldClass, std::string_view text) {
        // The popup with the field must be open already, because the result of Find is
        // dereferenced at once.
        app.Ui().Fill(*app.Game().shell.PopupLayer().Find<ui::TextField>(fieldClass), text);
    }
    const GameState& State() { return app.Engine().state; }
    Money Cash(int seat) { return State().players[seat].cash; }

    /// The bot wants Yangon to go with its Mandalay, and offers for it when its turn begins.
    void AwaitBotOffer() {
        // Seat 0 holds Yangon and only has to end its turn, so the bot in seat 1 is next. Its
        // 5,000,000 is also the limit that its replies quote when the human haggles.
        app.StartGame({}, [](GameEngine& engine) {
            Give(engine, 0, {Yangon});
            Give(engine, 1, {Mandalay});
            engine.state.players[1].cash = 5'000'000;
            engine.state.phase = Phase::AwaitEndTurn;
        });
        app.Choose("End turn");
    }

    TestApp app;
};

TEST_F(Deeds, TheOwnerBuildsSellsMortgagesAndRedeems) {
    app.StartGame({}, [](GameEngine& engine) { Give(engine, 0, {Hakha, Mindat}); });
    const SquareDef& def = State().Def(Hakha);
    const Money house = State().board.GroupOf(Hakha)->houseCost;
    TapTile(Hakha);
    EXPECT_TRUE(app.Ui().Sees("Full colour group"));
    EXPECT_THAT(app.Ui().Audit(), IsEmpty());

    // A row holds the button, the change in seat 0's cash, and the houses and mortgage left on
    // Hakha. Order matters, as each step starts from the state the last one left: the house is
    // sold before the mortgage, and only a mortgaged deed can be redeemed. With a house cost of
    // 100, Build gives -100 and Sell gives 50.
    const std::tuple<const char*, Money, int, bool> steps[] = {{"Build", -house, 1, false},
                                                               {"Sell", house / 2, 0, false},
                                                               {"Mortgage", def.mortgage, 0, true},
                                                               {"Redeem", -def.UnmortgageCost(), 0, false}};
    for (const auto& [button, gain, houses, mortgaged] : steps) {
        const Money before = Cash(0);
        app.Choose(button);
        // Compares the match's view instead of the engine's state, so the figures on show must
        // have caught up by the time Choose returns.
        const ViewState& shown = app.Running().match.View();
        EXPECT_EQ(std::tuple(shown.cash[0] - before, shown.houses[Hakha], bool(shown.mortgaged[Hakha])),
                  std::tuple(gain, houses, mortgaged))
            << button;
    }
}

TEST_F(Deeds, AButtonDoesNothingOnceItsMomentHasPassed) {
    app.StartGame({.humans = 2}, [](GameEngine& engine) { Give(engine, 0, {Hakha}); });
    app.Ui().Click(app.Running().view.Panel().Cards()[0].Root());
    app.Choose("Hakha");
    // Moves the engine on behind the open deed, whose Mortgage button is still there to press. The
    // press must then leave the square as it was.
    fixture::LandOn(app.Engine(), Loikaw);
    app.Choose("Mortgage");
    EXPECT_FALSE(State().squares[Hakha].mortgaged);
}

TEST_F(Deeds, ADebtIsRaisedByHand) {
    app.StartGame({.humans = 2}, [](GameEngine& engine) {
        Give(engine, 0, {Yangon});
        Give(engine, 1, {Loikaw});
        // With no cash, the rent for seat 1's Loikaw becomes a pending debt, and Yangon is the
        // deed given to seat 0 to raise it with.
        engine.state.players[0].cash = 0;
        fixture::LandOn(engine, Loikaw);
    });
    const Money debt = app.Engine().pendingDebt;
    app.Choose("Choose myself");
    // This first try comes with nothing raised: it must say so and leave the debt open, since the
    // steps below go on from it.
    app.Choose("Pay the debt");
    EXPECT_TRUE(app.Ui().Sees("Still short"));
    app.Choose("Mortgage");
    EXPECT_TRUE(app.Ui().Sees("Enough"));
    EXPECT_THAT(app.Ui().Audit(), IsEmpty());
    app.Choose("Pay the debt");
    // Cash began at 0, so what remains is the mortgage less the debt: 200 raised against a debt of
    // 26 would leave 174.
    EXPECT_EQ(Cash(0), State().Def(Yangon).mortgage - debt);
    EXPECT_EQ(State().phase, Phase::AwaitEndTurn);
}

TEST_F(Deeds, AMeanTradeIsRefusedAndAGenerousOneAccepted) {
    app.StartGame({}, [](GameEngine& engine) { Give(engine, 1, {Loikaw}); });
    const Money cash = Cash(0);
    app.Choose("Trade");
    app.Choose("Loikaw");
    // Picked by position, as the last button of the first CashControls in the popup. Changing the
    // order of those buttons changes what this test offers.
    app.Ui().Click(*app.Game().shell.PopupLayer().Find<CashControls>()->FindAll<ui::Button>().back());
    app.Choose("Propose");
    EXPECT_TRUE(app.Ui().Sees("declined — try a better offer."));
    EXPECT_THAT(app.Ui().Audit(), IsEmpty());

    // Burmese and Latin digits are mixed on purpose; together they read as 900,000, the sum that
    // leaves seat 0 below.
    TypeCash(TradeGiveCashClass, "၉၀၀,000");
    app.Ui().Click("Propose");
    // Looked at between the click and AwaitHuman: while the deal is being carried out, the button
    // bar must not take presses.
    EXPECT_FALSE(app.Running().view.Panel().ButtonBar().IsEnabled());
    app.AwaitHuman();
    EXPECT_EQ(app.Running().match.View().owner[Loikaw], 0);
    EXPECT_EQ(Cash(0), cash - 900'000);
}

TEST_F(Deeds, HagglingEndsWhenTheTriesRunOut) {
    AwaitBotOffer();
    const Money cash = Cash(0);
    // Copied before the haggling starts, to prove at the end that the failed counters have not
    // changed the bot's own offer.
    const Money offered = app.Running().deeds.incomingOffer.Talks().offer.giveCash;
    app.Choose("Counter");
    // Far above the bot's 5,000,000, so each of the three sends below is refused; the field is
    // filled once and sent again as it stands.
    TypeCash(TradeGetCashClass, "99999999");
    for (const char* reply :
         {"won't pay 5,000,000 Ks — try a lower amount (2 tries left).", "(1 try left).", "won't haggle any further"}) {
        app.Choose("Send counter");
        EXPECT_TRUE(app.Ui().Sees(reply)) << reply;
        EXPECT_THAT(app.Ui().Audit(), IsEmpty());
    }
    // The third refusal takes Counter away but not the offer itself: going back and accepting
    // still sells Yangon for the first sum.
    EXPECT_FALSE(app.Ui().Find("Counter"));
    app.Ui().Back();
    app.Ui().Click("Accept");
    app.Ui().Step();
    EXPECT_EQ(State().squares[Yangon].owner, 1);
    EXPECT_EQ(Cash(0), cash + offered);
}

TEST_F(Deeds, AFairCounterIsTakenAndTheBotThenKeepsQuiet) {
    AwaitBotOffer();
    const Money cash = Cash(0);
    // Just one more than the bot's own offer, so 3,000,000 would become 3,000,001. The exact
    // figure in the final cash shows that the counter was paid and not the first offer.
    const Money asked = app.Running().deeds.incomingOffer.Talks().offer.giveCash + 1;
    app.Choose("Counter");
    TypeCash(TradeGetCashClass, Cat(asked));
    app.Ui().Click("Send counter");
    app.Ui().Step();
    EXPECT_EQ(Cash(0), cash + asked);

    // Puts Yangon back so that the same trade is possible again. What holds the bot back is then
    // the turn count alone: it makes no offer now, but does once turnNumber has grown by 8.
    Give(app.Engine(), 0, {Yangon});
    EXPECT_FALSE(TakeBotOffer(app.Running().match, 1));
    app.Engine().state.turnNumber += 8;
    EXPECT_TRUE(TakeBotOffer(app.Running().match, 1));
}

TEST_F(Deeds, AnOfferWaitsForAQuestionAndNeverStallsTheGame) {
    AwaitBotOffer();
    Shell& shell = app.Game().shell;
    app.Ui().Click("Decline");
    // Wipes the record of the offer just declined, which would otherwise count against the one
    // started below.
    app.Running().match.lastOfferTurn[1] = -1;
    TaskScope tasks(app.Game().app.scheduler);
    // The loop is held for the rest of the test, and must have parked before the state is edited,
    // or it could act on a half-made change.
    const Hold pause = app.Running().loop.Pause();
    ASSERT_TRUE(app.Ui().WaitUntil([&] { return app.Running().loop.Parked(); }, 60));
    app.Engine().state.phase = Phase::AwaitRoll;
    app.Engine().state.players[1].inJail = false;

    shell.ConfirmAction("Sure?", "", "Yes", {}, [] {});
    // Started while the question is still open: the offer has to wait its turn, and appears once
    // the question is answered.
    tasks.Start(app.Running().deeds.incomingOffer.MaybeBotOffersTrade(1));
    EXPECT_FALSE(app.Ui().Sees("Trade offer"));
    app.Choose("Yes");
    EXPECT_TRUE(app.Ui().Sees("Trade offer"));

    // Closes the offer without an answer. The task must still finish, with no deal made, or the
    // game would wait on it for ever.
    shell.ClosePopup();
    app.Ui().Step();
    EXPECT_FALSE(tasks.Busy());
    EXPECT_EQ(State().squares[Yangon].owner, 0);
}

/// The offer's columns are narrow; the longest names of either language still show whole.
TEST(OfferLayout, ShowsTheLongestNamesWhole) {
    // The second entry is a small screen at the last zoom level, whose index is one less than the
    // count.
    for (const auto& [width, height, zoom] : {std::tuple(1920, 1080, 0), {844, 390, Count(ZoomLevels) - 1}}) {
        TestApp app({.width = width, .height = height});
        app.Game().comfort.SetZoomLevel(zoom);
        app.StartGame({});
        for (Lang language : {Lang::Mm, Lang::En}) {
            SCOPED_TRACE(Cat(width, "x", height, language == Lang::Mm ? " in Burmese" : " in English"));
            // The language is set by a static call and not on the app, so it outlasts this
            // TestApp; other tests look for English texts.
            Loc::SetLanguage(language);
            std::vector<int> squares;
            for (const SquareDef& square : app.Engine().state.board.squares)
                if (square.IsOwnable()) squares.push_back(square.i);
            const auto length = [&](int square) { return Loc::T(app.Engine().state.Def(square).Name()).size(); };
            // Sorted afresh for each language, since the longest names differ. The first three
            // fill the offer, two on one side and one on the other.
            std::sort(squares.begin(), squares.end(), [&](int a, int b) { return length(a) > length(b); });
            app.Running().deeds.incomingOffer.OpenIncomingOffer(
                {.from = 1, .give = {squares[0], squares[1]}, .receive = {squares[2]}, .giveCash = 300'000}, 3);
            app.Ui().Settle();
            EXPECT_THAT(app.Ui().Audit(), IsEmpty());
            EXPECT_THAT(app.Ui().Elided(), IsEmpty());
            app.Running().deeds.incomingOffer.Close();
        }
        Loc::SetLanguage(Lang::En);
    }
}

TEST(TradeCash, StepsToWholeMultiplesAndReadsEitherKindOfDigit) {
    // A step goes to the next multiple of 10, not by 10: 25 goes down to 20 or up to 30, while 20
    // goes to 10 and 30 to 40. Zero is the floor.
    for (const auto& [from, direction, to] :
         {std::tuple(25, -1, 20), {20, -1, 10}, {0, -1, 0}, {25, 1, 30}, {30, 1, 40}})
        EXPECT_EQ(StepTradeCash(from, 10, direction), to);
    // The currency and the comma are passed over, and the mixed digits 1, 2, 5, 0, 0 make 12,500.
    EXPECT_EQ(ParseCash("Ks ၁2,၅00"), 12'500);
    // Forty nines come out as thirteen, so overlong input cannot overflow the amount.
    EXPECT_EQ(ParseCash(std::string(40, '9')), 9'999'999'999'999);
}

} // namespace
} // namespace quendari
