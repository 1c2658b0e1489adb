/*
 * Checks a game's state against laws that must hold after any action, and makes up random actions
 * to try to break them. BrokenInvariant reads the engine without changing it and reports the first
 * broken law in words. RandomAction draws everything from the generator it is given, mixing
 * plausible values with impossible ones, so that both the rules and their input checks are put to
 * work.
 */
#include "support/core/invariants.hpp"

#include <algorithm>
#include <limits>

#include "base/maths.hpp"

namespace quendari::fixture {
namespace {

bool SupplyAddsUp(const GameState& state) {
    // A fresh state with the same board and rules tells how many buildings there should be in all.
    const GameState bare(state.board, state.rules);
    int houses = state.housesLeft;
    int hotels = state.hotelsLeft;
    for (const SquareState& square : state.squares) {
        // A hotel square counts as one hotel and adds no houses.
        if (square.HasHotel())
            ++hotels;
        else
            houses += square.houses;
    }
    return state.housesLeft >= 0 && state.hotelsLeft >= 0 && houses == bare.housesLeft && hotels == bare.hotelsLeft;
}

// Equal sizes together with every card being found mean that each is there exactly once, given
// distinct ids. With cards a, b, c, the piles a, a, b have the right size but lack c, and a, b, c,
// a are one too many.
bool HoldsEachCardOnce(const DeckSave& piles, const std::vector<CardDef>& cards) {
    std::vector<std::string_view> held;
    for (const auto* pile : {&piles.draw, &piles.discard, &piles.heldOut})
        held.insert(held.end(), pile->begin(), pile->end());
    return held.size() == cards.size() && std::all_of(cards.begin(), cards.end(), [&](const CardDef& card) {
               return std::find(held.begin(), held.end(), card.id) != held.end();
           });
}

template <class T, std::size_t Size>
T Pick(Rng& rng, const T (&values)[Size]) {
    // Size comes from the braced list at the call, so an added value takes part in the draw by
    // itself.
    return values[rng.Next(Size)];
}

Money RandomMoney(Rng& rng, const BoardFile& board) {
    using Range = std::numeric_limits<Money>;
    const Money plausible = board.Scaled(10'000) * rng.Next(60);
    // Each entry has one chance in eight, so repeating a value makes it likelier: three are
    // plausible sums, two are zero, and one each is negative, the smallest and the largest.
    return Pick<Money>(rng, {0, 0, plausible, plausible, plausible, -plausible, Range::min(), Range::max()});
}

int RandomIndex(Rng& rng, int count) {
    using Range = std::numeric_limits<int>;
    // Nine times in ten the index is valid. Otherwise it is just outside the range or at a limit
    // of int.
    return rng.Next(10) > 0 ? rng.Next(count) : Pick(rng, {-1, count, Range::min(), Range::max()});
}

/// Mostly one of the seat's own squares, so that actions get past the first check.
int RandomSquare(Rng& rng, const GameState& state, int seat) {
    // The seat may itself be out of range, since RandomAction passes on the from and to it has
    // drawn.
    const std::vector<int> owned = state.OwnedBy(seat);
    return !owned.empty() && rng.Next(4) > 0 ? owned[rng.Next(Count(owned))] : RandomIndex(rng, state.BoardSize());
}

} // namespace

std::string BrokenInvariant(const GameEngine& engine, const CardsFile& cards) {
    const GameState& state = engine.state;
    const DeckSave chance = engine.chanceDeck.Export();
    const DeckSave chest = engine.chestDeck.Export();
    int jailCards = 0;
    for (const PlayerState& player : state.players) {
        if (player.cash < 0) return "negative cash";
        // Negative cash has already been reported, so "above 0" covers all that is left.
        if (player.bankrupt && (player.cash > 0 || player.jailFreeCards > 0 || !state.OwnedBy(player.index).empty())) {
            return "a bankrupt seat holds something";
        }
        jailCards += player.jailFreeCards;
    }
    for (const SquareState& square : state.squares) {
        if (square.houses > 0 && (square.mortgaged || !square.Owned()))
            return "buildings on a square that earns nothing";
    }
    if (state.freeParkingPot < 0) return "negative pot";
    if (!SupplyAddsUp(state)) return "the building supply does not add up";
    if (!HoldsEachCardOnce(chance, cards.chance) || !HoldsEachCardOnce(chest, cards.chest)) return "a deck has changed";
    // Each jail card a player holds must be matched by one held out of a deck, so none is lost or
    // doubled.
    if (jailCards != Count(chance.heldOut) + Count(chest.heldOut)) return "a jail card is lost";
    return {};
}

GameAction RandomAction(Rng& rng, const GameState& state) {
    // Relies on Trade being the last of the action kinds; a kind added after it would not be drawn
    // as a valid one.
    constexpr int Kinds = static_cast<int>(ActionKind::Trade) + 1;
    GameAction action;
    action.kind = static_cast<ActionKind>(RandomIndex(rng, Kinds));
    action.square = RandomSquare(rng, state, state.current);
    action.amount = RandomMoney(rng, state.board);
    action.from = RandomIndex(rng, state.PlayerCount());
    action.to = RandomIndex(rng, state.PlayerCount());
    // Must follow the draw of from and to, whose squares are offered here. A list has 0 to 2
    // squares and may name one twice.
    for (int left = rng.Next(3); left > 0; --left) action.give.push_back(RandomSquare(rng, state, action.from));
    for (int left = rng.Next(3); left > 0; --left) action.receive.push_back(RandomSquare(rng, state, action.to));
    action.giveCash = RandomMoney(rng, state.board);
    action.receiveCash = RandomMoney(rng, state.board);
    return action;
}

} // namespace quendari::fixture
