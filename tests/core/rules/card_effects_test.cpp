/*
 * Checks what a drawn card does to money, tokens and the pot. Stack builds a game whose two decks
 * hold a single card written as JSON members, so landing on the Chance square is sure to draw it.
 * The tables then compare the result with the seats' starting cash or the token's new square.
 */
#include "base/text.hpp"
#include "core/data/json_loader.hpp"
#include "support/core/rules_test.hpp"

namespace quendari::fixture {
namespace {

class CardEffects : public RulesTest {
protected:
    /// A game of three under the pot rule, in which both decks hold only this card.
    void Stack(std::string_view members) {
        // The old game goes first, so that it does not outlive the cards it was started with.
        game.reset();
        _cards = JsonLoader::ParseCards(Cat(R"({"chance":[{)", members, R"(}],"chest":[{)", members, "}]}"));
        Restart(3, {.freeParkingPot = true, .doubleSalaryOnGo = true}, _cards);
    }

private:
    CardsFile _cards;
};

TEST_F(CardEffects, MoneyGoesWhereTheCardSays) {
    // In thousands. The drawer owns three houses, a hotel and a transport; the third seat has only 20 in hand.
    const struct {
        // Per-house cards count the hotel apart: 3 x 40 + 100 = 220. Collecting 50 from both
        // others yields 70, since the third seat can give just 20. Per-property cards count Ash,
        // Birch and Ferry, so 3 x 10 = 30.
        std::string_view card;
        Money drawer, second, third, pot;
    } cases[] = {
        {R"("action":"money","amount":50000)", 50, 0, 0, 0},
        {R"("action":"money","amount":-50000)", -50, 0, 0, 50},
        {R"("action":"moneyperhouse","perHouse":-40000,"perHotel":-100000)", -220, 0, 0, 220},
        {R"("action":"collectfromeach","amount":50000)", 70, -50, -20, 0},
        {R"("action":"payeach","amount":50000)", -100, 50, 50, 0},
        {R"("action":"moneyperproperty","perProperty":10000)", 30, 0, 0, 0},
        {R"("action":"moneyperproperty","perProperty":-10000)", -30, 0, 0, 30},
        {R"("action":"allmoney","amount":30000)", 30, 30, 30, 0},
        {R"("action":"allmoney","amount":-30000)", -30, -30, -20, 80},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.card);
        Stack(c.card);
        Give(*game, 0, {Ash}, 3);
        Give(*game, 0, {Birch}, HotelLevel);
        Give(*game, 0, {Ferry});
        Seat(2).cash = 20'000;
        LandOn(*game, Chance);
        // The third seat did not begin with the usual cash, so its gain is measured from 20,000.
        EXPECT_THAT((std::array{Gain(0), Gain(1), Seat(2).cash - 20'000, game->state.freeParkingPot}),
                    ElementsAre(c.drawer * 1000, c.second * 1000, c.third * 1000, c.pot * 1000));
        // The third seat's shortfall is forgiven, so no debt phase opens.
        EXPECT_EQ(Now(), Phase::AwaitEndTurn);
    }
}

TEST_F(CardEffects, TokensMoveAndOnlySomeMovesEarnASalary) {
    // The second seat owns the coach and both utilities. The roll is 3, and the gain is in thousands.
    const struct {
        // Chance is square 7 on a board of 20, so Go is 13 steps on and Birch 16 on or 4 back.
        // Landing on Go pays the doubled 400, and passing it pays 200 if the card says so. Moving
        // 14 steps passes Go unpaid. Coach's rent of 25 is doubled, and the last card charges 3 x
        // 7,000.
        std::string_view card;
        int square, steps;
        Money gain;
    } cases[] = {
        {R"("action":"moveto","square":0)", Go, 13, 400},
        {R"("action":"moveto","square":3,"collectGo":true)", Birch, 16, 200},
        {R"("action":"moveto","square":3)", Birch, -4, 0},
        {R"("action":"moveby","steps":-8)", Tram, -8, 0},
        {R"("action":"moveby","steps":14)", Ash, 14, 0},
        {R"("action":"movetonearest","multiplier":2)", Coach, 8, -50},
        {R"("action":"movetonearest","target":"utility")", Power, 5, -30},
        {R"("action":"movetonearest","target":"utility","payMode":"diceMultiplier","multiplier":7000)", Power, 5, -21},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.card);
        Stack(c.card);
        Give(*game, 1, {Coach, Power, Water});
        LandOn(*game, Chance);
        EXPECT_EQ(Seat(0).position, c.square);
        EXPECT_EQ(Last(Event::Move).steps, c.steps);
        EXPECT_EQ(Gain(0), c.gain * 1000);
    }
}

TEST_F(CardEffects, AnUnaffordableTreatIsOwedToTheBank) {
    Stack(R"("action":"payeach","amount":800000,"textEn":"Treat!")");
    LandOn(*game, Chance);
    EXPECT_EQ(Last(Event::Card).en, "[Luck] Treat!");
    EXPECT_EQ(Last(Event::Card).cardEn, "Treat!");
    EXPECT_EQ(game->pendingDebt, 1'600'000);
    // Two payments of 800,000 become a single debt with -1, the bank, as creditor, and the other
    // seats have received nothing.
    EXPECT_EQ(game->pendingCreditor, -1);
    EXPECT_EQ(Gain(1), 0);
}

TEST_F(CardEffects, AChainOfCardsStopsAfterNineLandings) {
    // The target is the Chance square itself, so the card would send the token back without end if
    // landings were not capped.
    Stack(R"("action":"moveto","square":7)");
    LandOn(*game, Chance);
    EXPECT_EQ(game->stats.cards[0], 9);
    EXPECT_EQ(Now(), Phase::AwaitEndTurn);
}

} // namespace
} // namespace quendari::fixture
