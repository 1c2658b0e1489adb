/*
 * Checks how GameStats turns log entries into totals, records and worth snapshots. The cases build
 * entries by hand and pass them to Record together with the state of a three-seat game, which
 * supplies the number of seats and squares, the round and the worth of each seat. Nothing is
 * played, so a case that needs another round or a bankrupt seat changes that state before it feeds
 * the next entry.
 */
#include "support/core/rules_test.hpp"

namespace quendari::fixture {
namespace {

class Statistics : public RulesTest {
protected:
    Statistics() { Restart(3); }

    void Feed(Event kind, int player, Money amount = 0, int other = -1, int square = -1) {
        LogEntry entry;
        entry.kind = kind;
        entry.player = player;
        entry.amount = amount;
        entry.other = other;
        entry.square = square;
        stats.Record(entry, game->state);
    }
    void FeedRoll(int player, int die1, int die2) {
        LogEntry entry;
        entry.kind = Event::Roll;
        entry.player = player;
        entry.die1 = die1;
        entry.die2 = die2;
        stats.Record(entry, game->state);
    }

    // Separate from game->stats, so what the game itself logs when it starts is not counted here.
    GameStats stats;
};

TEST_F(Statistics, TheFirstEventSizesEveryArrayToTheGame) {
    // An entry for no seat still sizes the arrays, so later code can index them by any seat or
    // square.
    Feed(Event::Info, -1);
    for (const auto* bySeat : {&stats.rentPaid, &stats.rentReceived, &stats.taxPaid, &stats.salary, &stats.jackpot}) {
        EXPECT_EQ(bySeat->size(), 3u);
    }
    for (const auto* bySeat : {&stats.jailVisits, &stats.bought, &stats.built, &stats.cards, &stats.doubles}) {
        EXPECT_EQ(bySeat->size(), 3u);
    }
    EXPECT_EQ(stats.squareRent.size(), 20u);
    EXPECT_EQ(stats.squareLandings.size(), 20u);
}

TEST_F(Statistics, OnlyAStrictlyBiggerRentReplacesTheBiggest) {
    // A rent of 0 is not bigger than the initial record, so there is still no payer.
    Feed(Event::Rent, 1, 0, 2, Ash);
    EXPECT_EQ(stats.biggestRentPayer, -1);
    Feed(Event::Rent, 1, 500, 2, Ash);
    // Equal to the record of 500 and therefore no replacement. Seat 0 ends with 500 + 300 = 800
    // paid, and Ash with the same sum earned from two rents.
    Feed(Event::Rent, 0, 500, 1, Birch);
    Feed(Event::Rent, 0, 300, 2, Ash);
    EXPECT_THAT(stats.rentPaid, ElementsAre(800, 500, 0));
    EXPECT_THAT(stats.rentReceived, ElementsAre(0, 500, 800));
    EXPECT_EQ(stats.squareRent[Ash], 800);
    EXPECT_EQ(stats.TopRentSquare(), Ash);
    EXPECT_EQ(std::tuple(stats.biggestRent, stats.biggestRentPayer, stats.biggestRentOwner, stats.biggestRentSquare),
              std::tuple(500, 1, 2, Ash));
}

TEST_F(Statistics, SnapshotsComeOnceARoundAndOnceAtTheEnd) {
    Feed(Event::TurnStart, 0);
    Feed(Event::TurnStart, 1);
    // Record reads the round from the state. The first TurnStart took the snapshot for round 1 and
    // the second added none; this change allows the next one.
    game->state.round = 2;
    Seat(2).bankrupt = true;
    Feed(Event::TurnStart, 0);
    Feed(Event::Win, 0);
    Feed(Event::Win, 0);
    // One for each of the two rounds and one for the first Win; the second Win adds nothing.
    ASSERT_EQ(stats.worth.size(), 3u);
    EXPECT_EQ(stats.lastWorthRound, 2);
    // A bankrupt seat is worth 0.
    EXPECT_THAT(stats.worth[2], ElementsAre(StartingCash, StartingCash, 0));
}

TEST_F(Statistics, SeatsAndSquaresOutsideTheGameCountForNothing) {
    // The values on either side of the valid seats 0 to 2. Square 20 is likewise one past the end.
    for (const int seat : {-1, 3}) {
        Feed(Event::FreeParking, seat, 100);
        Feed(Event::Bankrupt, seat);
        Feed(Event::Rent, seat, 100, seat, 20);
    }
    Feed(Event::Bankrupt, 1);
    Feed(Event::Bankrupt, 1);
    // Two zeros are equal but are no throw of the dice, so 3 and 3 is the one double counted.
    FeedRoll(0, 0, 0);
    FeedRoll(0, 3, 3);
    FeedRoll(0, 3, 4);
    Feed(Event::Move, 0, 0, -1, Tram);
    EXPECT_THAT(stats.jackpot, ElementsAre(0, 0, 0));
    EXPECT_THAT(stats.rentPaid, ElementsAre(0, 0, 0));
    EXPECT_THAT(stats.bankruptOrder, ElementsAre(1));
    EXPECT_THAT(stats.doubles, ElementsAre(1, 0, 0));
    EXPECT_EQ(stats.squareLandings[Tram], 1);
}

TEST(StatisticsArgMax, TheFirstLargestPositiveValueWins) {
    EXPECT_EQ(GameStats::ArgMax(std::vector<Money>{}), -1);
    EXPECT_EQ(GameStats::ArgMax(std::vector<Money>{0, -5, 0}), -1);
    // On a tie the earlier index wins.
    EXPECT_EQ(GameStats::ArgMax(std::vector<int>{0, 5, 5}), 1);
}

} // namespace
} // namespace quendari::fixture
