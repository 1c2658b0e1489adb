/*
 * Checks the order in which a player short of cash gives things up. A listener records the kind
 * and square of each action while AutoRaise runs twice on one engine, so the final list holds the
 * steps of both calls in order.
 */
#include "core/match/cash_raiser.hpp"
#include "support/core/fixture_board.hpp"

#include <gmock/gmock.h>

namespace quendari {
namespace {

using namespace fixture;

TEST(CashRaising, GivesUpTheLeastHarmfulThingFirst) {
    const auto engine = NewGame();
    Give(*engine, 0, {Ash, Birch, Cedar, Ferry});
    Give(*engine, 0, {Fir, Grove}, 1);
    // With no cash at all, even a need of 1 forces a first step.
    engine->state.Current().cash = 0;

    std::vector<std::pair<ActionKind, int>> steps;
    engine->OnAction.Listen([&](const GameAction& action) { steps.emplace_back(action.kind, action.square); });
    EXPECT_TRUE(CashRaiser::AutoRaise(*engine, 1));
    // Raising stops as soon as the need is met: one mortgage covers an amount of 1.
    EXPECT_EQ(steps.size(), 1u);
    // This need cannot be met, so everything is given up and the result is false. The steps
    // already taken are not undone.
    EXPECT_FALSE(CashRaiser::AutoRaise(*engine, 10'000'000));

    const auto mortgage = [](int square) { return std::pair(ActionKind::Mortgage, square); };
    const auto sell = [](int square) { return std::pair(ActionKind::SellHouse, square); };
    // Squares without houses are mortgaged first. A house is sold only after that, and its own
    // square is mortgaged straight afterwards, before the next house goes.
    EXPECT_THAT(steps, testing::ElementsAre(mortgage(Cedar), mortgage(Ferry), mortgage(Ash), mortgage(Birch), sell(Fir),
                                            mortgage(Fir), sell(Grove), mortgage(Grove)));
}

} // namespace
} // namespace quendari
