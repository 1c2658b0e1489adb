/*
 * Checks what a finished game is worth to a profile: experience, levels, achievements and
 * challenge stars. Most tests take the lost game from LostGame, change the few facts that matter,
 * and pass it to AddGameToProfile with the seats played by humans. That call updates the profile
 * in place and returns the rewards, so both are compared.
 */
#include "core/data/loc.hpp"
#include "core/player/result_recorder.hpp"
#include "core/rules/challenges.hpp"
#include "support/core/fixture_board.hpp"

#include <gmock/gmock.h>

namespace quendari {
namespace {

using namespace Progression;
using testing::ElementsAre;
using testing::Pair;

// The expected texts are English and the language is global, so it is set before a test and put to
// Lang::Mm afterwards.
struct Progress : testing::Test {
    Progress() { Loc::SetLanguage(Lang::En); }
    ~Progress() override { Loc::SetLanguage(Lang::Mm); }
};

/// Seat 1 has won on rounds, and seat 0 has done nothing of note.
std::unique_ptr<GameEngine> LostGame(std::string challengeId = {}) {
    auto engine = fixture::NewGame();
    engine->state.rules.challengeId = std::move(challengeId);
    engine->state.phase = Phase::GameOver;
    engine->state.endedByRoundLimit = true;
    engine->state.winner = 1;
    return engine;
}

TEST_F(Progress, LevelsBeginAtTheirThresholds) {
    // A threshold belongs to the level it opens: 99 is still level 1 and 100 is level 2. Negative
    // experience counts as level 1.
    for (const auto& [xp, level] : {std::pair(-5, 1), {99, 1}, {100, 2}, {4999, 11}, {5000, 12}})
        EXPECT_EQ(LevelOf(xp), level) << xp;
    EXPECT_EQ(XpText(175), "175 / 250");
    // Progress is measured within the level: level 2 runs from 100 to 250, so 175 gives 75 / 150 =
    // 0.5.
    EXPECT_EQ(LevelProgress(175), 0.5f);
    EXPECT_EQ(XpText(9000), "Top level");
    for (int level = 2; level <= MaxLevel; ++level) EXPECT_EQ(UnlocksAt(level).size(), 1u) << level;
}

TEST_F(Progress, AGameIsPaidLineByLineAndMayCrossTwoLevels) {
    Profile profile{.xp = 90};
    const XpGain gain = AwardXp(profile, {.won = true, .hardWin = true, .rounds = 80, .newAchievements = 1});
    EXPECT_THAT(gain.lines, ElementsAre(Pair("Finished", 40), Pair("Win", 60), Pair("Rounds", 60),
                                        Pair("Achievements", 30), Pair("Hard bot", 30)));
    // The five lines add up to 220, and 90 + 220 = 310 passes the thresholds at 100 and 250, hence
    // two unlocks from one game.
    EXPECT_EQ(profile.xp, 310);
    EXPECT_THAT(gain.unlocks, ElementsAre("Teak dice", "Jade mat"));
}

TEST_F(Progress, EachAchievementHasItsOwnCondition) {
    using namespace fixture;
    using Game = GameEngine&;
    // The one jail visit keeps "clean" out of the cases that use this helper, since a win without
    // a visit earns it as well.
    const auto win = [](Game e) { e.state.winner = 0, e.stats.jailVisits[0] = 1; };
    // The first three cases sit just short of a reward: 7 buildings where 8 are needed, 2 jail
    // visits where 3 are, rent one below a million, and cash held by a bankrupt seat. "first_game"
    // is left out of the lists and added in the loop.
    const std::pair<std::vector<std::string>, std::function<void(Game)>> cases[]{
        {{}, [](Game e) { e.stats.built[0] = 7, e.stats.jailVisits[0] = 2, e.stats.rentReceived[0] = 999'999; }},
        {{},
         [](Game e) {
             // Seat 1's full group with hotels must not count for seat 0, whose two transports are
             // one too few.
             Give(e, 1, {Fir, Grove}, 5), Give(e, 0, {Ash, Ferry, Coach});
         }},
        {{}, [](Game e) { e.state.players[0].cash = 9'000'000, e.state.players[0].bankrupt = true; }},
        {{"first_win"}, win},
        {{"first_win", "clean"}, [](Game e) { e.state.winner = 0; }},
        {{"first_win", "hard_win"}, [&](Game e) { win(e), e.state.players[1].botLevel = BotLevel::Hard; }},
        {{"first_win", "last_standing"}, [&](Game e) { win(e), e.state.endedByRoundLimit = false; }},
        {{"group", "hotel"},
         [](Game e) {
             // Ten building levels are placed here, yet "builder" is not earned, because it reads
             // the count in stats and not the board.
             Give(e, 0, {Ash, Birch}, 5);
         }},
        {{"group", "big_cities"},
         [](Game e) {
             Give(e, 0, {Fir, Grove}, 4);
         }},
        {{"transport"},
         [](Game e) {
             Give(e, 0, {Ferry, Coach, Tram});
         }},
        {{"builder", "jailbird"}, [](Game e) { e.stats.built[0] = 8, e.stats.jailVisits[0] = 3; }},
        {{"jackpot", "landlord"}, [](Game e) { e.stats.jackpot[0] = 1, e.stats.rentReceived[0] = 1'000'000; }},
        {{"rich"}, [](Game e) { e.state.players[0].cash = 5'000'000; }},
    };
    for (auto [expected, stage] : cases) {
        const auto engine = LostGame();
        stage(*engine);
        Profile profile;
        AddGameToProfile(profile, *engine, {0});
        expected.insert(expected.begin(), "first_game");
        EXPECT_EQ(profile.unlocked, expected);
    }
}

TEST_F(Progress, TwoHumansAtOneDeviceCountAsOneGame) {
    const auto engine = LostGame();
    engine->stats.rentReceived = {100, 20};
    Profile profile{.games = 9, .unlocked = {"first_game", "first_win", "clean"}};
    const GameRewards rewards = AddGameToProfile(profile, *engine, {0, 1});
    EXPECT_EQ(profile.games, 10);
    EXPECT_EQ(profile.wins, 1);
    // Rent is summed over both seats, 100 + 20, while the game and seat 1's win count once.
    EXPECT_EQ(profile.totalRent, 120);
    ASSERT_EQ(rewards.newAchievements.size(), 1u);
    EXPECT_EQ(rewards.newAchievements[0]->id, "veteran");
}

TEST_F(Progress, OnlyNewStarsArePaidAndOnlyTheFirstOpensTheNextChallenge) {
    const Challenge& challenge = Challenges::All[0];
    Profile profile;
    // Takes a star count from 1 to 3 and gives seat 0 exactly the cash of that star's threshold.
    // Seat 0 has lost, so this challenge needs no win.
    const auto playFor = [&](int stars) {
        const auto engine = LostGame(std::string(challenge.id));
        engine->state.players[0].cash = challenge.stars[stars - 1];
        return AddGameToProfile(profile, *engine, {0});
    };
    EXPECT_FALSE(ChallengeOpen(profile, 1));
    const GameRewards first = playFor(2);
    EXPECT_EQ(first.challenge->unlocked, &Challenges::All[1]);
    // Two new stars at 40 each.
    EXPECT_THAT(first.xp->lines.back(), Pair("Challenge stars", 80));

    // A worse result pays nothing and leaves the stored best of 2 untouched, so the later 3-star
    // game pays for one star.
    EXPECT_EQ(playFor(1).challenge->newStars, 0);
    EXPECT_EQ(profile.ChallengeStars(challenge.id), 2);
    const GameRewards better = playFor(3);
    EXPECT_EQ(better.challenge->newStars, 1);
    EXPECT_EQ(better.challenge->unlocked, nullptr);
    EXPECT_TRUE(ChallengeOpen(profile, 1));
    EXPECT_FALSE(ChallengeOpen(profile, 2));
}

} // namespace
} // namespace quendari
