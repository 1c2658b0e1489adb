/*
 * Checks how the engine takes commands and reports them: refusals outside the right phase, the
 * listeners on actions and log entries, the snapshot inside an entry, the state hash and the JSON
 * form of an action. The cases drive a fixture game through helpers that land or roll a seat, then
 * read the log, the counters and the hash. The last two work without the fixture and pin exact
 * numbers and text, so a changed hash or field order fails here.
 */
#include "core/rules/game_action_json.hpp"
#include "support/core/rules_test.hpp"

namespace quendari::fixture {
namespace {

using Commands = RulesTest;

TEST_F(Commands, AWrongPhaseIsNamedAndCountsForNothing) {
    LandOn(*game, Parking);
    // Calling Roll directly throws, while the same roll through Apply returns false.
    EXPECT_THAT([&] { game->Roll(); },
                testing::ThrowsMessage<InvalidOperation>(
                    "လက်ရှိ အဆင့် AwaitEndTurn တွင် ဤလုပ်ဆောင်ချက် မရပါ (လိုအပ်သည်: AwaitRoll/AwaitJailChoice)။"));
    EXPECT_FALSE(game->Apply(GameAction::Of(ActionKind::Roll)));
    EXPECT_FALSE(game->Apply(GameAction::Of(static_cast<ActionKind>(15))));
    EXPECT_FALSE(game->BuildHouse(99));
    EXPECT_TRUE(game->Apply(GameAction::Of(ActionKind::EndTurn)));
    // The two are the roll made while landing and the EndTurn; the four refused commands add
    // nothing.
    EXPECT_EQ(game->ActionCount(), 2);
}

TEST_F(Commands, OnlyTheOutermostActionIsAnnounced) {
    Give(*game, 0, {Ash});
    std::vector<std::string> announced;
    game->OnAction.Listen([&](const GameAction& action) { announced.push_back(action.ToString()); });
    game->OnLog.Listen([&](const LogEntry& entry) {
        if (entry.kind != Event::Roll) return;
        // This mortgage runs inside the roll that is still being logged, so it takes effect but is
        // not announced. The entry was filled in before it and still shows Ash unmortgaged.
        EXPECT_TRUE(game->Mortgage(Ash));
        EXPECT_FALSE(entry.mortgaged[Ash]);
    });
    LandOn(*game, Parking);
    game->Unmortgage(Ash);
    EXPECT_THAT(announced, ElementsAre("Roll", "Unmortgage sq1"));
}

TEST_F(Commands, EveryEntryShowsTheTableAsItStoodThen) {
    Give(*game, 1, {Birch}, 1);
    Seat(0).position = Tram;
    Roll(*game, 1, 3);
    EXPECT_THAT(EventsSinceRoll(*game), ElementsAre(Event::PassGo, Event::Move, Event::Rent, Event::Payment));
    EXPECT_THAT(Last(Event::Roll).position, ElementsAre(Tram, Go));
    // The rent entry comes before the money moves: 1,500,000 plus 200,000 for passing Go. The
    // payment entry then shows 60,000 gone from seat 0 to seat 1.
    EXPECT_THAT(Last(Event::Rent).cash, ElementsAre(1'700'000, 1'500'000));
    EXPECT_THAT(Last(Event::Payment).cash, ElementsAre(1'640'000, 1'560'000));
    EXPECT_EQ(Last(Event::Rent).owner[Birch], 1);
    EXPECT_EQ(Last(Event::Rent).houses[Birch], 1);
    EXPECT_EQ(Last(Event::Rent).die2, 3);
    EXPECT_TRUE(Last(Event::Payment).quiet);
}

TEST_F(Commands, MoneyInBothTextsFollowsTheLanguageShownAtTheTime) {
    // With this language set, the amount has Myanmar digits even inside the English sentence.
    Loc::SetLanguage(Lang::Mm);
    Give(*game, 0, {Ash, Birch});
    game->BuildHouse(Ash);
    EXPECT_EQ(Last(Event::Build).mm, "က တွင် အိမ် ၁ လုံး ရှိပြီ (၅၀,၀၀၀ ကျပ်)။");
    EXPECT_EQ(Last(Event::Build).en, "Ash now has 1 house(s) (၅၀,၀၀၀ ကျပ်).");
}

TEST_F(Commands, TheHashSeesMoneyButNotNames) {
    const std::uint32_t before = game->StateHash();
    Seat(1).name = "Renamed";
    EXPECT_EQ(game->StateHash(), before);
    ++Seat(1).cash;
    EXPECT_NE(game->StateHash(), before);
}

TEST(StateHash, IsTheSameNumberForEveryPeer) {
    // Worked out by hand from the protocol: two seats before the start, and the generator after both decks of six
    // cards were shuffled, chance first.
    GameEngine engine(Board(), Cards(), 5);
    engine.AddPlayer("A", true);
    engine.AddPlayer("B", false);
    // Checking the generator first tells a wrong shuffle apart from a wrong hash.
    EXPECT_THAT(engine.rng.State(), ElementsAre(1091915454u, 2442706160u, 330236001u, 2880308663u));
    EXPECT_EQ(engine.StateHash(), 0x50F507F8u);
}

TEST(GameActionJson, ListsTravelOnlyWithATrade) {
    EXPECT_EQ(ToJson(GameAction::Of(ActionKind::Bid, -1, 60'000)).Dump(),
              R"({"kind":3,"square":-1,"amount":60000,"from":-1,"to":-1,"giveCash":0,"receiveCash":0})");
    // 9,007,199,254,740,993 is 2^53 + 1, which a double cannot hold, so the round trip fails if
    // money ever passes through one.
    const GameAction trade = GameAction::Of(TradeOffer{0, 1, {3, 5}, {}, 0, 9'007'199'254'740'993});
    EXPECT_THAT(ToJson(trade).Dump(), HasSubstr(R"("to":1,"give":[3,5],"receive":[],"giveCash":0)"));
    EXPECT_EQ(GameActionFromJson(Json::Parse(ToJson(trade).Dump())), trade);
    EXPECT_EQ(GameActionFromJson(Json::Parse(R"({"kind":13})")), GameAction::Of(ActionKind::EndTurn));
    // 4294967297 is 2^32 + 1 and would turn into square 1 if it were cut to 32 bits.
    EXPECT_THROW(GameActionFromJson(Json::Parse(R"({"square":4294967297})")), JsonError);
}

} // namespace
} // namespace quendari::fixture
