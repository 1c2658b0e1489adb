/*
 * Checks how challenges measure a seat, award stars and word their goals. Challenges are found by
 * an id that is case-sensitive, and an unknown id gives null. The measuring test plays a few real
 * moves, because some metrics read the board and others count what was done during the game.
 */
#include "core/rules/challenges.hpp"
#include "support/core/rules_test.hpp"

namespace quendari::fixture {
namespace {

using ChallengeTest = RulesTest;

TEST_F(ChallengeTest, EachMetricMeasuresItsOwnThing) {
    Give(*game, 0, {Ash, Birch}, 4);
    Give(*game, 0, {Ferry, Coach, Tram, Cedar});
    game->BuildHouse(Ash);
    game->BuildHouse(Birch);
    // Selling leaves one hotel for "hotelier", but "builder" stays at 2: it counts building done,
    // neither reduced by sales nor raised by the eight houses placed by Give.
    game->SellHouse(Birch);
    game->EndTurn();
    // The turn has passed to seat 1, so the landing pays seat 0 the 20,000 that "landlord"
    // measures.
    LandOn(*game, Cedar);
    const std::pair<const char*, Money> expected[] = {{"collector", 6}, {"builder", 2},  {"landlord", 20'000},
                                                      {"transport", 3}, {"full_set", 1}, {"hotelier", 1}};
    for (const auto& [id, value] : expected) EXPECT_EQ(Challenges::Find(id)->Measure(*game, 0), value) << id;
    EXPECT_EQ(Challenges::Find("transport")->StarsFor(*game, 0), 2);
    EXPECT_EQ(Challenges::Find("transport")->StarsFor(*game, 2), 0);
    EXPECT_EQ(Challenges::Find("Builder"), nullptr);
}

TEST_F(ChallengeTest, TheToughCrowdMustBeBeaten) {
    const Challenge& tough = *Challenges::Find("hard_bots");
    Seat(0).cash = 4'000'000;
    EXPECT_EQ(tough.StarsFor(*game, 0), 0);
    game->state.winner = 0;
    // 4,000,000 lies between the second goal of 3,900,000 and the top one of 4,500,000, but
    // without the win it earns nothing.
    EXPECT_EQ(tough.StarsFor(*game, 0), 2);
}

TEST_F(ChallengeTest, GoalsReadAsSentences) {
    EXPECT_EQ(Challenges::Find("hard_bots")->Goal(0), "Win the game");
    EXPECT_EQ(Challenges::Find("hard_bots")->Goal(5), "Win with a net worth of 4,500,000 Ks");
    EXPECT_EQ(Challenges::Find("hard_bots")->Brief(2), "Net worth 3,900,000 + win");
    EXPECT_EQ(Challenges::Find("heritage")->Goal(1), "Finish with a net worth of 2,800 coins");
    EXPECT_EQ(Challenges::Find("full_set")->Goal(1), "Own 1 full colour group");
    EXPECT_EQ(Challenges::Find("hotelier")->Goal(2), "Own 3 hotels");
}

} // namespace
} // namespace quendari::fixture
