/*
 * Works out rents and taxes from the board's tables, the buildings and the current festival.
 * Nothing here moves money or changes the state, so the same state and dice give the same amount
 * each time.
 */
#include "core/rules/rent_and_tax.hpp"

#include <algorithm>
#include <limits>

#include "base/maths.hpp"

namespace quendari::rules {
namespace {

constexpr Money FairRentStep = 500;
constexpr Money TaxStep = 1000;

/// Halves round up.
Money RoundToStep(Money amount, Money step) {
    // Integer division drops the remainder: with a step of 500, 1250 becomes 1500 / 500 = 3 steps,
    // so 1500, while 1249 becomes 1000. The step must not be 0.
    return (amount + step / 2) / step * step;
}

/// The nearest entry that a table of rates has; 0 when it has none.
template <class T>
Money Rate(const std::vector<T>& rates, int index) {
    return rates.empty() ? 0 : rates[Clamp(index, 0, Count(rates) - 1)];
}

/// One and a half times the rent, as a round sum.
Money FairRent(const BoardFile& board, Money rent) {
    if (rent <= 0) return rent;
    // Multiplies before dividing, to keep the half. With a step of 500, a rent of 1100 becomes
    // 1650 and rounds to 1500. A rent of 100 would round from 150 to 0, so the minimum of 1 keeps
    // the square from becoming free.
    return std::max<Money>(1, RoundToStep(rent * 3 / 2, board.Scaled(FairRentStep)));
}

Money CityRent(const GameState& state, const SquareState& city) {
    if (IsFlooded(state, city.index)) return 0;
    Money rent = Rate(state.Def(city.index).rent, city.houses);
    // The whole group doubles only the rent of a city without buildings. It happens before the
    // festival's factor, so both can apply.
    if (city.houses == 0 && state.OwnsWholeGroupOf(city.owner, city.index)) rent *= 2;
    return state.festival == Festival::Tabaung ? FairRent(state.board, rent) : rent;
}

// Taxes each slice of the worth at its own rate, so brackets must come in rising order. With 10%
// up to 1000 and 20% without limit, a worth of 1500 pays 100 on the first 1000 and 100 on the
// other 500, so 200.
Money GraduatedTax(const std::vector<TaxBracket>& brackets, Money worth) {
    Money tax = 0;
    Money lower = 0;
    for (const TaxBracket& bracket : brackets) {
        // A limit of 0 or less marks a bracket without a top.
        const Money top = bracket.upTo > 0 ? bracket.upTo : std::numeric_limits<Money>::max();
        if (worth > lower) tax += (std::min(worth, top) - lower) * bracket.percent / 100;
        if (worth <= top) break;
        lower = top;
    }
    return tax;
}

} // namespace

Buildings CountBuildings(const GameState& state, int playerIndex) {
    Buildings buildings;
    for (const SquareState& square : state.squares) {
        if (square.owner != playerIndex) continue;
        // A hotel counts once as a hotel and adds nothing to the houses, so `CalculateTax` does
        // not charge it twice.
        if (square.HasHotel())
            ++buildings.hotels;
        else
            buildings.houses += square.houses;
    }
    return buildings;
}

bool IsFlooded(const GameState& state, int square) {
    if (state.festival != Festival::Flood || state.floodGroup.empty()) return false;
    const SquareDef& def = state.Def(square);
    return def.CanBuild() && def.group == state.floodGroup;
}

Money CalculateRent(const GameState& state, int square, int diceTotal) {
    const SquareState& held = state.squares.at(square);
    if (!held.Owned() || held.mortgaged) return 0;
    const SquareDef& def = state.Def(square);
    // The count includes this square itself, so a single holding reads the first rate and three
    // holdings read the third.
    const auto othersOfItsType = [&] { return state.CountOwnedOfType(held.owner, def.Type()) - 1; };
    switch (def.Type()) {
    case SquareType::Property: return CityRent(state, held);
    case SquareType::Utility: return Rate(def.multiplier, othersOfItsType()) * diceTotal;
    case SquareType::Transport:
        return Rate(def.rent, othersOfItsType()) * (state.festival == Festival::Thingyan ? ThingyanTransportFactor : 1);
    default: return 0;
    }
}

LocText RentNote(const GameState& state, int square) {
    const SquareType type = state.Def(square).Type();
    if (type == SquareType::Transport && state.festival == Festival::Thingyan) {
        return {" (သင်္ကြန် — နှစ်ဆ)", " (Thingyan — doubled)"};
    }
    if (type == SquareType::Property && state.festival == Festival::Tabaung) {
        return {" (ဘုရားပွဲ — တစ်ဆခွဲ)", " (pagoda fair — ×1.5)"};
    }
    return {"", ""};
}

Money CalculateTax(const GameState& state, int playerIndex, int square) {
    const SquareDef& def = state.Def(square);
    // A flat amount, a share of net worth and a charge per building add up, and a square may use
    // any of them. The cap applies to their sum, and a `max` of 0 means no cap.
    Money tax = def.amount + GraduatedTax(def.brackets, state.NetWorth(playerIndex));
    if (def.perHouse > 0 || def.perHotel > 0) {
        const Buildings buildings = CountBuildings(state, playerIndex);
        tax += buildings.houses * def.perHouse + buildings.hotels * def.perHotel;
    }
    if (def.max > 0) tax = std::min(tax, def.max);
    return RoundToStep(tax, state.board.Scaled(TaxStep));
}

} // namespace quendari::rules
