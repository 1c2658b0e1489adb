/*
 * Checks the random generator and the card deck built on it. The expected dice, shuffles and
 * states are written out, because a change in how numbers are drawn would alter every game
 * replayed from a seed. A deck keeps three lists, namely cards to draw, discards and cards held by
 * players, and can be exported and imported.
 */
#include <algorithm>
#include <array>

#include "support/core/rules_test.hpp"

namespace quendari::fixture {
namespace {

TEST(Rng, SeedsGiveTheSameDiceEverywhere) {
    for (const auto& [seed, expected] : {std::pair(0, "6455335444"), {1, "3212266444"}}) {
        Rng rng(seed);
        std::string dice;
        for (int i = 0; i < 10; ++i) dice += std::to_string(rng.Die());
        EXPECT_EQ(dice, expected);
    }
}

TEST(Rng, ShufflesAndFractionsAreItsOwnOnEveryDevice) {
    std::array<int, 10> cards{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // The standard library leaves the order of its shuffle to the implementation, so a fixed
    // result needs the generator's own.
    Rng(0).Shuffle(cards);
    EXPECT_THAT(cards, ElementsAre(0, 6, 4, 3, 1, 2, 7, 9, 5, 8));
    Rng rng(1);
    EXPECT_EQ(rng.NextDouble(), 0.3946724931250869);
    EXPECT_EQ(rng.Next(1000), 147) << "a fraction takes two draws";
    EXPECT_THAT(Rng(-1).State(), ElementsAre(2951840192u, 1940994978u, 323015604u, 1629504261u))
        << "a seed is taken as 32 unsigned bits";
}

TEST(Rng, NothingIsDrawnWithoutAChoiceAndBadStatesAreRefused) {
    Rng rng(7);
    EXPECT_EQ(rng.Next(1), 0);
    EXPECT_EQ(rng.Range(5, 5), 5);
    EXPECT_THROW(rng.Next(-1), std::out_of_range);
    EXPECT_THROW(rng.SetState(std::array<std::uint32_t, 4>{}), FormatError);
    EXPECT_THROW(rng.SetState(std::array<std::uint32_t, 3>{1, 2, 3}), FormatError);
    // One comparison covers the whole test: choices with a single outcome drew nothing, and the
    // refused calls changed nothing.
    EXPECT_EQ(rng.State(), Rng(7).State());
}

TEST(Deck, AJailCardStaysOutUntilItIsReturned) {
    Rng rng(1);
    Deck deck("D", Cards().chance, rng);
    std::vector<std::string> drawn;
    // The first pass deals all six cards. "pardon" then stays out, so the next two passes have
    // five each and "home" comes up three times.
    for (int i = 0; i < 6 + 5 + 5; ++i) drawn.push_back(deck.Draw().id);
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "pardon"), 1);
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "home"), 3);
    EXPECT_TRUE(deck.ReturnJailFreeCard());
    EXPECT_FALSE(deck.ReturnJailFreeCard());
    EXPECT_EQ(deck.Export().discard.back(), "pardon");
}

TEST(Deck, ImportAddsNewCardsAndRefusesStrangeOnes) {
    Rng rng(1);
    Deck deck("D", Cards().chance, rng);
    deck.Import({{"back", "home"}, {"repairs"}, {"pardon"}}, Cards().chance);
    // "ride" and "arrest" were missing from the save and join the discards.
    const DeckSave imported{{"back", "home"}, {"repairs", "ride", "arrest"}, {"pardon"}};
    EXPECT_THROW(deck.Import({{"home"}, {"home"}, {}}, Cards().chance), FormatError);
    EXPECT_THROW(deck.Import({{"gone"}, {}, {}}, Cards().chance), FormatError);
    // A refused import, for a repeated or an unknown card, leaves the deck as it was.
    EXPECT_EQ(deck.Export(), imported);
    // Cards are drawn from the back of the list.
    EXPECT_EQ(deck.Draw().id, "home");
}

} // namespace
} // namespace quendari::fixture
