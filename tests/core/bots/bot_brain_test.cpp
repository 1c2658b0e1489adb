/*
 * Checks what the bots decide when they buy, bid, build, raise cash and trade. A test arranges
 * ownership, cash and turn directly in the game's state, lets a brain take a step or asks it for
 * one judgement, and compares the outcome. Many of the figures sit on either side of a threshold,
 * so a change in how bots value squares or hold back cash shows up here.
 */
#include "core/bots/bot_brain.hpp"
#include "core/bots/valuation.hpp"
#include "support/core/rules_test.hpp"

namespace quendari::fixture {
namespace {

class Bots : public RulesTest {
protected:
    BotBrain Brain(int seat, BotLevel level = BotLevel::Normal) {
        Seat(seat).botLevel = level;
        // Each call makes a new brain with the same seed, so nothing is remembered from one step
        // to the next unless a test keeps the brain.
        return {*game, seat, Rng(1)};
    }
};

TEST_F(Bots, ValueGrowsWithTheGroup) {
    const auto value = [&](int square) { return BotBrain::ValueFor(game->state, BotLevel::Easy, 0, square); };
    EXPECT_EQ(value(Cedar), 200'000);
    Give(*game, 1, {Dale});
    EXPECT_EQ(value(Cedar), 250'000);
    Give(*game, 0, {Dale});
    EXPECT_EQ(value(Cedar), 270'000);
    Give(*game, 0, {Elm, Ferry});
    EXPECT_EQ(value(Cedar), 400'000);
    EXPECT_EQ(value(Coach), 260'000);
    Give(*game, 1, {Cedar}, 1);
    EXPECT_EQ(value(Cedar), 440'000 + 100'000);
}

TEST_F(Bots, ReservesFollowTemperamentAndDanger) {
    const auto reserve = [&](BotLevel level, BotStyle style) {
        return bots::CashReserve(game->state, level, style, 0);
    };
    EXPECT_EQ(reserve(BotLevel::Normal, BotStyle::Saver), 108'000);
    EXPECT_EQ(reserve(BotLevel::Normal, BotStyle::Buyer), 30'000);
    game->state.turnNumber = 17;
    Give(*game, 1, {Fir, Grove}, 3);
    EXPECT_EQ(reserve(BotLevel::Normal, BotStyle::Balanced), 110'000);
    EXPECT_EQ(reserve(BotLevel::Hard, BotStyle::Balanced), 600'000);
}

TEST_F(Bots, BuyWithinTheirReserveUnlessItIsABargain) {
    const struct {
        Money cash;
        int turn;
        bool completesGroup, buys;
    } cases[] = {{160'000, 1, false, true}, {159'999, 1, false, false}, {100'000, 1, true, true},
                 {99'999, 1, true, false},  {900'000, 32, false, true}, {900'000, 33, false, false}};
    // Completing a group lowers the cash needed from 160,000 to 100,000. In turn 33 even 900,000
    // is not enough, though it was in turn 32.
    for (const auto& c : cases) {
        Restart(2);
        if (c.completesGroup) Give(*game, 0, {Birch});
        LandOn(*game, Ash);
        Seat(0).cash = c.cash;
        game->state.turnNumber = c.turn;
        Brain(0).Step();
        EXPECT_EQ(At(Ash).Owned(), c.buys) << c.cash << " in turn " << c.turn;
    }
}

TEST_F(Bots, BidInStepsUpToTheirCeiling) {
    LandOn(*game, Cedar);
    game->DeclineBuy();
    Brain(1).Step();
    // The loop below makes a new brain for each bid, so a ceiling has to follow from the game's
    // state and not from bids remembered.
    EXPECT_EQ(game->Actor(), 0);
    while (Now() == Phase::Auction) Brain(game->Actor(), game->Actor() == 0 ? BotLevel::Normal : BotLevel::Hard).Step();
    EXPECT_EQ(Last(Event::AuctionWon).en, "B wins Cedar at 260,000 Ks.");
}

TEST_F(Bots, LeaveJailEarlyAndSitOutTheLateGame) {
    for (const int turn : {25, 26}) {
        Restart(2);
        Seat(0).inJail = true;
        Seat(0).jailFreeCards = 1;
        game->state.turnNumber = turn;
        Brain(0).Step();
        EXPECT_EQ(Seat(0).jailFreeCards, turn == 25 ? 0 : 1);
    }
}

TEST_F(Bots, MortgageLooseSquaresBeforeTouchingAGroup) {
    Give(*game, 0, {Ash, Birch, Ferry});
    Give(*game, 1, {Grove});
    Seat(0).cash = 0;
    LandOn(*game, Grove);
    Brain(0).Step();
    EXPECT_TRUE(At(Ferry).mortgaged && !At(Ash).mortgaged && !At(Birch).mortgaged);
    EXPECT_EQ(Now(), Phase::AwaitEndTurn);
}

TEST_F(Bots, KeepSellingEvenlyAndGoBankruptOnlyWhenNothingIsLeft) {
    // With 280,000, selling the twelve houses and mortgaging the three squares just covers the
    // rent; with one less, even selling everything does not.
    for (const Money cash : {280'000, 279'999}) {
        Restart(2);
        Give(*game, 0, {Cedar, Dale, Elm}, 4);
        Give(*game, 1, {Grove}, 4);
        Seat(0).cash = cash;
        LandOn(*game, Grove);
        Brain(0).Step();
        EXPECT_EQ(Seat(0).bankrupt, cash < 280'000);
    }
}

TEST_F(Bots, RedeemThenBuildAtMostEightAtATime) {
    LandOn(*game, Parking);
    Give(*game, 0, {Ash, Birch});
    At(Ash).mortgaged = true;
    Brain(0).Step();
    // Two squares have room for ten buildings, four houses and a hotel each, so it is the limit of
    // eight that ends the step.
    EXPECT_THAT(game->stats.built, ElementsAre(8, 0));
}

TEST_F(Bots, HardOnesKeepHousesFromAWaitingRival) {
    for (const BotLevel level : {BotLevel::Normal, BotLevel::Hard}) {
        Restart(2);
        LandOn(*game, Parking);
        Give(*game, 0, {Ash, Birch}, 4);
        Give(*game, 1, {Fir, Grove});
        // The rival owns a whole group without houses. Normal moves on to a hotel, while Hard
        // stays at four houses a square and so keeps them out of the supply.
        game->state.housesLeft = 6;
        Brain(0, level).Step();
        EXPECT_EQ(At(Birch).HasHotel(), level == BotLevel::Normal);
    }
}

TEST_F(Bots, OfferASwapBeforeCash) {
    Give(*game, 0, {Fir});
    Give(*game, 1, {Grove});
    EXPECT_EQ(Brain(0).FindOfferFor(1), (TradeOffer{0, 1, {}, {Grove}, 760'000, 0}));
    EXPECT_EQ(Brain(0, BotLevel::Easy).FindOfferFor(1), std::nullopt);
    // This is too little for the 760,000 offered before. Fir completes the rival's pair, but Elm
    // completes the bot's own group of three, so the swap needs no cash.
    Seat(0).cash = 700'000;
    Give(*game, 0, {Cedar, Dale});
    Give(*game, 1, {Elm});
    EXPECT_EQ(Brain(0).FindOfferFor(1), (TradeOffer{0, 1, {Fir}, {Elm}, 0, 0}));
}

TEST_F(Bots, TradeAmongThemselvesOnceATurnButNeverForAHuman) {
    // A last search in turn 1 means that this turn's search is spent. Only the first case, two
    // bots and no search yet, ends in a trade.
    for (const auto& [isBot, lastSearch] : {std::pair(true, -1), {true, 1}, {false, -1}}) {
        Restart(2);
        Give(*game, 0, {Fir});
        Give(*game, 1, {Grove});
        Seat(1).isBot = isBot;
        BotBrain brain = Brain(0);
        brain.SetLastTradeTurn(lastSearch);
        brain.Step();
        EXPECT_EQ(At(Grove).owner, isBot && lastSearch < 0 ? 0 : 1);
    }
}

TEST_F(Bots, JudgeOffersByMarginAndNeverBreakAGroup) {
    Give(*game, 1, {Ash, Birch, Fir});
    Give(*game, 0, {Grove});
    const auto bid = [](int square, Money cash) { return TradeOffer{0, 1, {}, {square}, cash, 0}; };
    // Ash and Birch form a full group, so even the whole starting cash does not buy one of them.
    EXPECT_FALSE(Brain(1, BotLevel::Easy).WouldAccept(bid(Ash, StartingCash)));
    EXPECT_TRUE(Brain(1, BotLevel::Easy).WouldAccept(bid(Fir, 450'000)));
    EXPECT_FALSE(Brain(1, BotLevel::Hard).WouldAccept(bid(Fir, 710'000)));
    EXPECT_TRUE(Brain(1, BotLevel::Hard).WouldAccept(bid(Fir, 725'000)));
    EXPECT_TRUE(Brain(0).WouldAcceptCounter(bid(Fir, 690'000)));
    EXPECT_FALSE(Brain(0).WouldAcceptCounter(bid(Fir, 700'000)));
    // A square number beyond the board must be refused, not looked up.
    EXPECT_FALSE(Brain(0).WouldAcceptCounter(bid(99, 1)));
}

} // namespace
} // namespace quendari::fixture
