/*
 * Checks which tip a human at seat 0 sees as the game state changes. The tests write straight into
 * the match's state and call Next, which refreshes the tips before reading the one shown. Tips
 * already seen are kept in the preferences, so building a new Tips on the same preferences stands
 * for a restart.
 */
#include "base/preferences.hpp"
#include "base/storage.hpp"
#include "core/match/match.hpp"
#include "core/player/tips.hpp"

#include <gtest/gtest.h>

namespace quendari {
namespace {

struct TipsOfAHuman : testing::Test {
    TipsOfAHuman() { state.current = 0; }

    std::optional<Tip> Next() {
        tips.RefreshTip(match);
        return tips.Shown();
    }

    MemoryStorage storage;
    Preferences preferences{storage};
    Tips tips{&preferences};
    Match match{GameSetup{
        .boardId = "myanmar", .rules = HouseRules::Myanmar(), .players = {{0, "Me"}, {1, "Bot", {}, true}}, .seed = 1}};
    // A reference into the match's engine, so it must be declared after the match.
    GameState& state = match.Engine().state;
};

TEST_F(TipsOfAHuman, ATipStaysUntilItsMomentPassesAndThenIsSeenForGood) {
    EXPECT_EQ(Next(), Tip::Roll);
    EXPECT_EQ(Next(), Tip::Roll);
    state.current = 1;
    EXPECT_EQ(Next(), std::nullopt);

    state.current = 0;
    // The roll tip does not return, because its passing was stored in the preferences and not just
    // in the old object.
    tips = Tips(&preferences);
    EXPECT_EQ(Next(), std::nullopt);
    state.players[0].doublesInARow = 1;
    EXPECT_EQ(Next(), Tip::Doubles);
}

TEST_F(TipsOfAHuman, TheEndOfATurnExplainsWhatJustHappenedFirst) {
    constexpr int City = 1;
    state.phase = Phase::AwaitEndTurn;
    state.players[0].position = City;
    EXPECT_EQ(Next(), Tip::FirstLap);
    // The same square now belongs to the other seat, and the rent tip replaces the lap tip already
    // on show.
    state.squares[City].owner = 1;
    EXPECT_EQ(Next(), Tip::Rent);
    state.squares[City].owner = 0;
    match.Engine().buildSquare = City;
    EXPECT_EQ(Next(), Tip::Build);
    tips.DismissTip();
    EXPECT_EQ(Next(), Tip::EndTurn);
}

TEST_F(TipsOfAHuman, SwitchingThemOnAgainStartsOver) {
    Next();
    tips.DismissTip();
    tips.SetTips(false);
    tips = Tips(&preferences);
    state.phase = Phase::AwaitDebt;
    // The switch is stored too: the new object stays silent even in a phase not yet met.
    EXPECT_EQ(Next(), std::nullopt);

    tips.SetTips(true);
    state.phase = Phase::AwaitRoll;
    // The roll tip was dismissed above, so its return shows that switching on clears the record of
    // seen tips.
    EXPECT_EQ(Next(), Tip::Roll);
}

} // namespace
} // namespace quendari
