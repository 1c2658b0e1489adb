/*
 * Copies what views show of a game into a log entry, as parallel lists indexed by seat and by
 * square. The entry holds copies, so later moves cannot change what it shows.
 */
#include "core/rules/log_entry.hpp"

namespace quendari {

void LogEntry::Capture(const GameState& state) {
    current = state.current;
    freeParkingPot = state.freeParkingPot;
    festival = state.festival;
    floodGroup = state.floodGroup;
    // One pass over the seats and one over the squares, for every entry of every game.
    const std::size_t seats = state.players.size();
    // The loop writes by index, so every list gets its size first.
    cash.resize(seats);
    position.resize(seats);
    inJail.resize(seats);
    jailTurns.resize(seats);
    bankrupt.resize(seats);
    for (std::size_t i = 0; i < seats; ++i) {
        const PlayerState& player = state.players[i];
        cash[i] = player.cash;
        position[i] = player.position;
        inJail[i] = player.inJail;
        jailTurns[i] = player.jailTurns;
        bankrupt[i] = player.bankrupt;
    }
    const std::size_t squares = state.squares.size();
    owner.resize(squares);
    houses.resize(squares);
    mortgaged.resize(squares);
    for (std::size_t i = 0; i < squares; ++i) {
        const SquareState& square = state.squares[i];
        // The 16-bit casts lose nothing in a game that passes `CheckSquares`: an owner is -1 or a
        // seat index, and `houses` stops at `HotelLevel`.
        owner[i] = static_cast<std::int16_t>(square.owner);
        houses[i] = static_cast<std::int16_t>(square.houses);
        mortgaged[i] = square.mortgaged;
    }
}

std::string LogEntry::ToString() const {
    return "[" + std::to_string(turn) + "] " + mm;
}

} // namespace quendari
