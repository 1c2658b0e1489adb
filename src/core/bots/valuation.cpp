/*
 * Puts a number on squares, on the next building and on the cash to hold back, from the game state
 * and the traits of a level or style. A square's value starts from its price, is multiplied for
 * holdings, late play and landing odds, and ends with the cost of its buildings. The reserve takes
 * the level's amount in the board's units, raises it for Hard when a nearby rent is worse, and
 * then applies the style's percentage. No state is kept between calls.
 */
#include "core/bots/valuation.hpp"

#include <algorithm>

#include "base/maths.hpp"
#include "core/bots/bot_traits.hpp"
#include "core/rules/rent_and_tax.hpp"

namespace quendari::bots {
namespace {

// clang-format off
/// The percentage of all landings that each square gets.
constexpr double LandingOdds[] = {
    3.1, 2.1, 1.9, 2.1, 2.3, 2.9, 2.4, 0.9, 2.4, 2.4,
    6.0, 2.8, 2.9, 2.4, 2.5, 2.9, 2.7, 2.9, 2.9, 3.1,
    2.9, 2.8, 1.0, 2.7, 3.2, 3.1, 2.7, 2.7, 2.8, 2.5,
    0.0, 2.7, 2.6, 2.5, 2.5, 2.4, 1.0, 2.1, 2.1, 2.6,
};
// clang-format on
constexpr double AverageOdds = 2.5;

constexpr double SecondUtility = 1.5;
constexpr double FirstUtility = 0.85;
constexpr double PerTransportOwned = 0.3;
constexpr double CompletesGroup = 2;
constexpr double ExtendsGroup = 1.35;
constexpr double BlocksRival = 1.25;
constexpr double GroupSoldOut = 1.1;
constexpr double HardLateGame = 1.15;
constexpr int HardLateGameTurn = 21;

constexpr int LastEarlyTurn = 16;
constexpr int LongestRoll = 12;
constexpr int AverageRoll = 7;

// The weight blends between ignoring the odds at 0 and applying them in full at 1. Square 24 has
// 3.2 / 2.5 = 1.28, so a weight of 0.5 gives 1.14.
double OddsFactor(int square, double weight) {
    return 1 + weight * (RelativeOdds(square) - 1);
}

double CityValue(const GameState& state, int forPlayer, int square, double price) {
    const std::vector<int>& cities = state.board.SquaresInGroupOf(square);
    int mine = 0;
    int unowned = 0;
    for (const int city : cities) {
        if (state.squares[city].owner == forPlayer) ++mine;
        if (!state.squares[city].Owned()) ++unowned;
    }
    // Counts the square as the seat's whether or not it already is, so a city held and the same
    // city wanted are judged alike.
    const int mineWithIt = state.squares[square].owner == forPlayer ? mine : mine + 1;
    double value = price;
    if (mineWithIt == Count(cities))
        value *= CompletesGroup;
    else if (mine > 0)
        value *= ExtendsGroup;
    else if (unowned < Count(cities))
        value *= BlocksRival;
    // Applies on top of the factor above: the last city of a group, in a rival's hands while the
    // seat holds all the others, is worth 2 × 1.1 = 2.2 times its price.
    return unowned == 0 ? value * GroupSoldOut : value;
}

double LandValue(const GameState& state, int forPlayer, int square) {
    const SquareDef& def = state.Def(square);
    const auto price = static_cast<double>(def.price);
    switch (def.Type()) {
    case SquareType::Property: return CityValue(state, forPlayer, square, price);
    // Grows with each transport held: at a price of 200, two in hand give 200 × 1.6 = 320.
    case SquareType::Transport: return price * (1 + PerTransportOwned * state.CountOwnedOfType(forPlayer, def.Type()));
    case SquareType::Utility:
        return price * (state.CountOwnedOfType(forPlayer, def.Type()) > 0 ? SecondUtility : FirstUtility);
    default: return price;
    }
}

// Takes the largest single rent within one roll, not the sum, since a move ends on one square.
// Positions wrap round past the last square.
Money WorstRentAhead(const GameState& state, int player) {
    Money worst = 0;
    for (int steps = 1; steps <= LongestRoll; ++steps) {
        const int square = (state.players[player].position + steps) % state.BoardSize();
        if (state.squares[square].owner != player)
            worst = std::max(worst, rules::CalculateRent(state, square, AverageRoll));
    }
    return worst;
}

Money BaseReserve(const GameState& state, BotLevel level, int player) {
    // Turn 16 still counts as early, and the look at rents ahead starts only after it, for Hard
    // alone.
    if (state.turnNumber <= LastEarlyTurn) return state.board.Scaled(TraitsOf(level).earlyReserve);
    const Money reserve = state.board.Scaled(TraitsOf(level).lateReserve);
    return level == BotLevel::Hard ? std::max(reserve, WorstRentAhead(state, player)) : reserve;
}

} // namespace

double RelativeOdds(int square) {
    // Squares past the end of the table count as average, so longer boards still get a value.
    return HasIndex(LandingOdds, square) ? LandingOdds[square] / AverageOdds : 1;
}

Money ValueFor(const GameState& state, BotLevel level, int forPlayer, int square) {
    double value = LandValue(state, forPlayer, square);
    if (level == BotLevel::Hard && state.turnNumber >= HardLateGameTurn) value *= HardLateGame;
    value *= OddsFactor(square, TraitsOf(level).valueOddsWeight);
    // Buildings are added at cost after all the factors, so neither odds nor groups inflate them.
    return static_cast<Money>(value) + state.BuildingsCost(square);
}

double BuildScore(const GameState& state, BotLevel level, int city) {
    const std::vector<Money>& rent = state.Def(city).rent;
    const int houses = state.squares[city].houses;
    // With no rent listed for one more building, the city is full and scores 0. Otherwise a rent
    // going from 100 to 300 at a cost of 500 scores 0.4 before the odds.
    if (!HasIndex(rent, houses + 1)) return 0;
    const auto gain = static_cast<double>(rent[houses + 1] - rent[houses]);
    const auto cost = static_cast<double>(state.board.GroupOf(city)->houseCost);
    return gain / cost * OddsFactor(city, TraitsOf(level).buildOddsWeight);
}

Money CashReserve(const GameState& state, BotLevel level, BotStyle style, int player) {
    // Multiplies before dividing, as 50 / 100 in whole numbers would be 0. On a board of scale 1,
    // Normal's late 110,000 becomes 198,000 for a Saver.
    return BaseReserve(state, level, player) * TraitsOf(style).reservePercent / 100;
}

} // namespace quendari::bots
