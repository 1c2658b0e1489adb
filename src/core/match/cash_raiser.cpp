/*
 * Raises cash in rounds: bare squares are mortgaged in order of least loss, then one building is
 * sold and the mortgages are tried again, since the sale may have left another square bare. Both
 * steps rank the current seat's squares by a tuple key, smallest first.
 */
#include "core/match/cash_raiser.hpp"

#include "core/rules/game_engine.hpp"

#include <algorithm>
#include <tuple>

namespace quendari::CashRaiser {
namespace {

constexpr int TypicalRoll = 7;

template <class Wanted, class Key>
std::vector<int> OwnSquaresBy(const GameState& state, Wanted wanted, Key key) {
    std::vector<int> squares = state.OwnedBy(state.current);
    std::erase_if(squares, [&](int square) { return !wanted(state.squares[square]); });
    std::stable_sort(squares.begin(), squares.end(), [&](int a, int b) { return key(a) < key(b); });
    return squares;
}

bool GroupBuilt(const GameState& state, int square) {
    const std::vector<int>& group = state.board.SquaresInGroupOf(square);
    return state.Def(square).CanBuild() &&
           std::any_of(group.begin(), group.end(), [&](int member) { return state.squares[member].houses > 0; });
}

void MortgageEmpty(GameEngine& engine, Money need) {
    const GameState& state = engine.state;
    const auto bare = [](const SquareState& square) { return square.houses == 0 && !square.mortgaged; };
    // False sorts before true, so squares in groups without buildings go first, then those that
    // complete no whole group, then those with the lowest rent.
    const auto loss = [&](int square) {
        return std::tuple(GroupBuilt(state, square), state.OwnsWholeGroupOf(state.current, square),
                          engine.CalculateRent(square, TypicalRoll));
    };
    // The order is fixed before the first mortgage, while the cash is checked before each one, so
    // nothing more is mortgaged once `need` is met.
    for (const int square : OwnSquaresBy(state, bare, loss))
        if (state.Current().cash < need) engine.Mortgage(square);
}

bool SellOne(GameEngine& engine) {
    const GameState& state = engine.state;
    const auto built = [](const SquareState& square) { return square.houses > 0; };
    const auto loss = [&](int square) {
        const GroupDef* group = state.board.GroupOf(square);
        // The lowest house cost goes first. At equal cost the negated count puts the fullest
        // square ahead: 3 houses give -3, which sorts before -1.
        return std::tuple(group ? group->houseCost : 0, -state.squares[square].houses);
    };
    for (const int square : OwnSquaresBy(state, built, loss))
        if (engine.SellHouse(square)) return true;
    return false;
}

} // namespace

bool AutoRaise(GameEngine& engine, Money need) {
    do {
        MortgageEmpty(engine, need);
        if (engine.state.Current().cash >= need) return true;
    } while (SellOne(engine));
    return false;
}

void AutoRaiseCash(GameEngine& engine) {
    if (AutoRaise(engine, engine.pendingDebt)) engine.ResolveDebt();
}

} // namespace quendari::CashRaiser
