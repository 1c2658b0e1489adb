/*
 * Holds the rules for building, selling, mortgaging and redeeming. Each `...Core` function first
 * asks its matching `Can...` check for the current seat and returns false with nothing changed
 * when that fails; otherwise it updates the cash and the square together, for buildings the bank's
 * stock as well, and logs the deal. The checks change nothing and take a seat index. A hotel
 * counts as one building above `MaxHousesOnSquare`.
 */
#include "core/rules/building.hpp"

#include <algorithm>

#include "core/data/loc.hpp"
#include "core/rules/payments.hpp"

namespace quendari::rules {
namespace {

/// The square, when it exists and is this seat's.
const SquareState* OwnSquare(const GameState& state, int playerIndex, int square) {
    // Bad indexes are caught here, so the checks built on this can be asked about any seat or
    // square.
    if (!state.HasPlayer(playerIndex) || !state.board.HasSquare(square)) return nullptr;
    return state.squares[square].owner == playerIndex ? &state.squares[square] : nullptr;
}

template <class Test>
bool WholeGroupIs(const GameState& state, int square, Test test) {
    const std::vector<int>& cities = state.board.SquaresInGroupOf(square);
    return std::all_of(cities.begin(), cities.end(), [&](int city) { return test(state.squares[city]); });
}

/// Whether the building rules in force allow the next building to go on this city.
bool IsOpenForBuilding(const Game& game, const SquareState& city) {
    // Building on landing asks for no full group: only the city in `buildSquare` is open, and only
    // while its owner has the turn.
    if (game.state.rules.buildOnLanding) return city.owner == game.state.current && city.index == game.buildSquare;
    // Building is even: with 2, 1 and 1 houses the first city waits until the others have 2. One
    // mortgaged city blocks the whole group.
    return WholeGroupIs(game.state, city.index, [&](const SquareState& other) {
        return other.owner == city.owner && !other.mortgaged && other.houses >= city.houses;
    });
}

LocString BuiltText(const GameState& state, const SquareState& city, Money cost) {
    const LocText name = state.Def(city.index).Name();
    if (city.HasHotel()) {
        return Loc::Both("{0} တွင် {1} ဆောက်လိုက်သည် ({2})။", "Built a {1} on {0} ({2}).", name, state.board.Hotel(),
                         Loc::Money(cost));
    }
    return Loc::Both("{0} တွင် အိမ် {1} လုံး ရှိပြီ ({2})။", "{0} now has {1} house(s) ({2}).", name, CountText(city.houses),
                     Loc::Money(cost));
}

/// Logs a deal of the current seat with the bank; the texts take the square's name and the amount.
void LogDeal(Game& game, GameEventKind kind, int square, Money amount, LocText text) {
    game.Log(game.state.current, kind, Loc::Both(text.mm, text.en, game.state.Def(square).Name(), Loc::Money(amount)),
             {.square = square, .amount = amount});
}

} // namespace

bool CanBuildHouse(const Game& game, int playerIndex, int square) {
    const GameState& state = game.state;
    const SquareState* city = OwnSquare(state, playerIndex, square);
    if (!city || !state.Def(square).CanBuild() || city->mortgaged || city->HasHotel()) return false;
    // The step after the last house is a hotel, which comes from its own stock.
    const int supply = city->houses == MaxHousesOnSquare ? state.hotelsLeft : state.housesLeft;
    if (supply <= 0 || !IsOpenForBuilding(game, *city)) return false;
    const GroupDef* group = state.board.GroupOf(square);
    return (group != nullptr) && SpendableCash(game, playerIndex) >= group->houseCost;
}

bool CanSellHouse(const GameState& state, int playerIndex, int square) {
    const SquareState* city = OwnSquare(state, playerIndex, square);
    if (!city || city->houses <= 0 || !state.board.GroupOf(square)) return false;
    // A hotel is broken down into houses, so the bank must have a full set of them to hand back.
    if (city->HasHotel() && state.housesLeft < MaxHousesOnSquare) return false;
    // Selling is even too: with 3, 2 and 2 houses only the first city may sell. Building on
    // landing lets groups become uneven, so the test is dropped there.
    return state.rules.buildOnLanding ||
           WholeGroupIs(state, square, [&](const SquareState& other) { return other.houses <= city->houses; });
}

bool CanMortgage(const GameState& state, int playerIndex, int square) {
    const SquareState* own = OwnSquare(state, playerIndex, square);
    // Looks at this square's own houses only, not at those on the rest of its group.
    return (own != nullptr) && !own->mortgaged && own->houses == 0;
}

bool CanUnmortgage(const Game& game, int playerIndex, int square) {
    const SquareState* own = OwnSquare(game.state, playerIndex, square);
    return (own != nullptr) && own->mortgaged &&
           SpendableCash(game, playerIndex) >= game.state.Def(square).UnmortgageCost();
}

bool BuildHouseCore(Game& game, int square) {
    GameState& state = game.state;
    if (!CanBuildHouse(game, state.current, square)) return false;
    SquareState& city = state.squares[square];
    const Money cost = state.board.GroupOf(square)->houseCost;
    state.Current().cash -= cost;
    ++city.houses;
    // Tested after the increment: a new hotel returns the houses it replaces to the bank and takes
    // one hotel.
    if (city.HasHotel()) {
        --state.hotelsLeft;
        state.housesLeft += MaxHousesOnSquare;
    } else {
        --state.housesLeft;
    }
    // Uses up the right to build, so one landing allows one building.
    if (state.rules.buildOnLanding) game.buildSquare = -1;
    game.Log(state.current, GameEventKind::Build, BuiltText(state, city, cost), {.square = square, .amount = cost});
    return true;
}

bool SellHouseCore(Game& game, int square) {
    GameState& state = game.state;
    if (!CanSellHouse(state, state.current, square)) return false;
    SquareState& city = state.squares[square];
    // Tested before the count drops, since afterwards a sold hotel would look like a full set of
    // houses.
    if (city.HasHotel()) {
        ++state.hotelsLeft;
        state.housesLeft -= MaxHousesOnSquare;
    } else {
        ++state.housesLeft;
    }
    --city.houses;
    const Money refund = state.board.GroupOf(square)->HouseRefund();
    state.Current().cash += refund;
    LogDeal(game, GameEventKind::SellBuilding, square, refund,
            {"{0} မှ အဆောက်အအုံ တစ်ခု ရောင်း၍ {1} ရရှိ။", "Sold a building on {0} for {1}."});
    return true;
}

bool MortgageCore(Game& game, int square) {
    GameState& state = game.state;
    if (!CanMortgage(state, state.current, square)) return false;
    // The loan is the square's fixed mortgage value, and `CanMortgage` refuses a second one until
    // the square is redeemed.
    const Money loan = state.Def(square).mortgage;
    state.squares[square].mortgaged = true;
    state.Current().cash += loan;
    LogDeal(game, GameEventKind::Mortgage, square, loan, {"{0} ကို ပေါင်နှံ၍ {1} ရရှိ။", "Mortgaged {0} for {1}."});
    return true;
}

bool UnmortgageCore(Game& game, int square) {
    GameState& state = game.state;
    if (!CanUnmortgage(game, state.current, square)) return false;
    const Money cost = state.Def(square).UnmortgageCost();
    state.squares[square].mortgaged = false;
    state.Current().cash -= cost;
    LogDeal(game, GameEventKind::Unmortgage, square, cost, {"{0} ပေါင်နှံမှု ရွေးယူပြီး ({1})။", "Redeemed {0} for {1}."});
    return true;
}

} // namespace quendari::rules
