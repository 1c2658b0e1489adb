/*
 * Flattens the engine's player and square records into one column for each displayed value, which
 * CopyFrom fills whole and SetSquare then edits one square at a time.
 */
#include "core/match/view_state.hpp"

namespace quendari {
namespace {

template <class Value, class Record>
void CopyColumn(std::vector<Value>& column, const std::vector<Record>& records, Value Record::*field) {
    // Clearing first lets a repeated copy replace the old one. Record i lands at index i, so seat
    // and square numbers index the columns directly.
    column.clear();
    for (const Record& record : records) column.push_back(record.*field);
}

} // namespace

void ViewState::CopyFrom(const GameState& state) {
    current = state.current;
    CopyColumn(cash, state.players, &PlayerState::cash);
    CopyColumn(position, state.players, &PlayerState::position);
    CopyColumn(inJail, state.players, &PlayerState::inJail);
    CopyColumn(jailTurns, state.players, &PlayerState::jailTurns);
    CopyColumn(bankrupt, state.players, &PlayerState::bankrupt);
    CopyColumn(owner, state.squares, &SquareState::owner);
    CopyColumn(houses, state.squares, &SquareState::houses);
    CopyColumn(mortgaged, state.squares, &SquareState::mortgaged);
    freeParkingPot = state.freeParkingPot;
    festival = state.festival;
    floodGroup = state.floodGroup;
}

// Needs an earlier CopyFrom, as the columns start empty and are indexed without a check. A
// difference in any one of the three values counts as a change.
bool ViewState::SetSquare(int square, int newOwner, int newHouses, bool newMortgaged) {
    if (owner[square] == newOwner && houses[square] == newHouses && mortgaged[square] == newMortgaged) return false;
    owner[square] = newOwner;
    houses[square] = newHouses;
    mortgaged[square] = newMortgaged;
    return true;
}

} // namespace quendari
