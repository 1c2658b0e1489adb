/*
 * Checks which trades the engine refuses and what an accepted one moves. Refused offers go through
 * Apply, and each must return false, log its own reason and leave the state hash as it was.
 * Accepted offers go through ExecuteTrade and carry buildings and mortgages along with the square.
 */
#include "support/core/rules_test.hpp"

namespace quendari::fixture {
namespace {

using Trading = RulesTest;

TEST_F(Trading, EveryRefusalHasItsReasonAndChangesNothing) {
    Restart(3);
    Give(*game, 0, {Ash, Ferry});
    // The house stands on Birch, yet it blocks the trade of Ash, because the two share a colour
    // set.
    Give(*game, 0, {Birch}, 1);
    Give(*game, 1, {Coach});
    Seat(2).bankrupt = true;
    // An offer lists the giver, the receiver, the squares given, the squares received, the cash
    // given and the cash received. Seat -1 offering Cedar matters because -1 is also the owner of
    // an unowned square, so an ownership check alone would let it through. The 5 coming back in
    // the StartingCash + 1 case shows that the two sums are not set off against each other.
    const struct {
        TradeOffer offer;
        std::string reason;
    } cases[] = {
        {{0, 1}, "The offer is empty."},
        {{0, 0, {Ferry}}, "You cannot trade with yourself."},
        {{0, 1, {}, {}, 5, 5}, "Pick at least one property — cash alone cannot be traded."},
        {{0, 3, {Ferry}}, "That player does not exist."},
        {{-1, 0, {Cedar}}, "That player does not exist."},
        {{0, 2, {Ferry}}, "You cannot trade with a bankrupt player."},
        {{0, 1, {Ferry}, {}, -1, 0}, "Cash cannot be negative."},
        {{0, 1, {Ferry}, {}, 0, -1}, "Cash cannot be negative."},
        {{0, 1, {Ferry}, {}, StartingCash + 1, 5}, "A does not have enough cash."},
        {{0, 1, {Ferry}, {}, 0, StartingCash + 1}, "B does not have enough cash."},
        {{0, 1, {20}}, "Square 20 does not exist."},
        {{0, 1, {Jail}}, "Jail cannot be owned."},
        {{0, 1, {Ferry}, {Ferry}}, "B does not own Ferry."},
        {{0, 1, {Ferry, Ferry}}, "Ferry is listed twice."},
        {{0, 1, {Ash}}, "Ash's colour set still has buildings on it."},
    };
    // One hash serves the whole loop. The refusals do add log lines, so the log is no part of the
    // hash.
    const std::uint32_t before = game->StateHash();
    for (const auto& c : cases) {
        EXPECT_FALSE(game->Apply(GameAction::Of(c.offer)));
        EXPECT_EQ(game->log.back().en, "Trade rejected: " + c.reason);
        EXPECT_EQ(game->StateHash(), before);
    }
    std::string reason;
    game->state.rules.trading = false;
    // This offer is empty too, but the rule is checked first and its reason is the one given.
    EXPECT_FALSE(game->CanExecuteTrade({}, &reason));
    EXPECT_EQ(reason, "Trading is switched off in these rules.");
}

TEST_F(Trading, SquaresChangeHandsWithWhatIsOnThem) {
    // Under this rule a square can be traded with its houses still on it.
    Restart(2, {.buildOnLanding = true});
    Give(*game, 0, {Ash}, 2);
    Give(*game, 1, {Coach});
    At(Coach).mortgaged = true;
    EXPECT_TRUE(game->ExecuteTrade({0, 1, {Ash}, {Coach}, 5'000, 0}));
    EXPECT_EQ(Last(Event::Trade).en, "Trade — A gives Ash (with 2 house(s)), 5,000 Ks and receives Coach from B.");
    EXPECT_TRUE(At(Ash).owner == 1 && At(Ash).houses == 2 && At(Coach).owner == 0 && At(Coach).mortgaged);
    EXPECT_EQ(Gain(1), 5'000);
    // With nothing given, the log line leaves out the part about giving.
    EXPECT_TRUE(game->ExecuteTrade({1, 0, {}, {Coach}}));
    EXPECT_EQ(Last(Event::Trade).en, "Trade — B receives Coach from A.");
}

} // namespace
} // namespace quendari::fixture
