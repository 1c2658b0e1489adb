/*
 * Folds a game into one number by feeding its fields to a Hasher in a fixed order. The generator's
 * words go in last, so games that look alike but would draw differently are told apart too.
 */
#include "core/rules/state_hash.hpp"

namespace quendari::rules {

void Hasher::AddOne(std::int64_t value) {
    constexpr std::uint32_t Prime = 16777619u;
    // The cast keeps the low byte of the shifted value, so an owner of -1 goes in as eight 0xFF
    // bytes. The unsigned product wraps at 32 bits.
    for (int shift = 0; shift < 64; shift += 8) _hash = (_hash ^ static_cast<std::uint8_t>(value >> shift)) * Prime;
}

std::uint32_t StateHash(const Game& game) {
    const GameState& state = game.state;
    Hasher hash;
    hash.Add(state.phase, state.current, state.turnNumber, state.round, state.winner, state.freeParkingPot,
             state.housesLeft, state.hotelsLeft, state.festival);
    for (const PlayerState& seat : state.players) {
        hash.Add(seat.cash, seat.position, seat.inJail, seat.jailTurns, seat.bankrupt, seat.jailFreeCards);
    }
    for (const SquareState& square : state.squares) hash.Add(square.owner, square.houses, square.mortgaged);
    hash.Add(game.pendingBuySquare, game.pendingDebt, game.pendingCreditor, game.buildSquare, game.auctionSquare,
             game.auctionHighBid, game.auctionHighBidder, game.auctionCurrentBidder);
    for (const std::uint32_t word : game.rng.State()) hash.Add(word);
    return hash.Value();
}

} // namespace quendari::rules
