/*
 * Checks the figures shown when a game is over: the ranking, the axis of the worth chart with its
 * labels, and the highlight cards. The tests set the state or the statistics by hand instead of
 * playing. Those that compare text choose the language first, and it stays chosen after the test.
 */
#include "core/data/loc.hpp"
#include "core/match/game_summary.hpp"
#include "support/core/fixture_board.hpp"

#include <gmock/gmock.h>

namespace quendari {
namespace {

using namespace GameSummary;
using testing::ElementsAre;
using testing::FieldsAre;

TEST(GameSummary, TheWinnerLeadsAmongEqualsAndTheBankruptComeLast) {
    const auto engine = fixture::NewGame(5);
    GameState& state = engine->state;
    state.players[0].bankrupt = true;
    state.players[1].cash = 0;
    state.winner = 3;
    // Seat 3 leads as the winner, although 2 and 4 hold as much. Those two keep their seat order,
    // then comes 1 without cash, and the bankrupt 0 is last.
    EXPECT_THAT(Ranking(state), ElementsAre(3, 2, 4, 1, 0));
}

TEST(GameSummary, TheAxisSpansWholeStepsAndNeverGoesBelowZero) {
    const BoardFile& board = fixture::Board();
    // A single entry gives no axis, while two entries do, even when both are zero.
    EXPECT_EQ(AxisFor({{1'000'000}}, board), std::nullopt);
    EXPECT_EQ(AxisFor({{0}, {0}}, board), (WorthAxis{0, 500'000}));
    // The ends are widened to whole steps of 500'000: 800'000 goes down to 500'000 and 1'230'000
    // up to 1'500'000. In the next case the lowest worth lies on a step already, and the axis
    // still starts one step below it.
    EXPECT_EQ(AxisFor({{800'000}, {1'230'000}}, board), (WorthAxis{500'000, 1'500'000}));
    EXPECT_EQ(AxisFor({{1'500'000}, {1'600'000}}, board), (WorthAxis{1'000'000, 2'000'000}));
}

TEST(GameSummary, AxisLabelsAreMillionsOrLakhs) {
    // A lakh is 100'000, so 1'230'000 is 1.23 million or 12.3 lakhs. Zeros at the end are dropped,
    // and zero has no unit.
    const std::tuple<Money, const char*, const char*> cases[]{
        {1'230'000, "1.23M", "၁၂.၃ သိန်း"}, {2'500'000, "2.5M", "၂၅ သိန်း"}, {10'000'000, "10M", "၁၀၀ သိန်း"}, {0, "0", "၀"}};
    for (const auto& [amount, english, burmese] : cases) {
        Loc::SetLanguage(Lang::En);
        EXPECT_EQ(AxisMoney(amount, fixture::Board()), english);
        Loc::SetLanguage(Lang::Mm);
        EXPECT_EQ(AxisMoney(amount, fixture::Board()), burmese);
    }
}

TEST(GameSummary, AJackpotTakesThePlaceOfTheDoublesCard) {
    Loc::SetLanguage(Lang::En);
    const auto engine = fixture::NewGame();
    engine->stats.doubles = {1, 4};
    EXPECT_THAT(BuildHighlights(engine->state, engine->stats),
                ElementsAre(FieldsAre("Most doubles", "B", "4 times", 1)));
    engine->stats.doubles = {1, 0};
    EXPECT_THAT(BuildHighlights(engine->state, engine->stats),
                ElementsAre(FieldsAre("Most doubles", "A", "1 time", 0)));
    // The doubles are still {1, 0} from the step before, so their card would appear again if the
    // jackpot did not replace it.
    engine->stats.jackpot = {50'000, 0};
    EXPECT_THAT(BuildHighlights(engine->state, engine->stats),
                ElementsAre(FieldsAre("Biggest jackpot haul", "A", "50,000", 0)));
    // The language is static, and the EXPECT checks above do not leave the test early, so this
    // line runs even after one fails.
    Loc::SetLanguage(Lang::Mm);
}

} // namespace
} // namespace quendari
