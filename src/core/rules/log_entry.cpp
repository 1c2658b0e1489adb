#include "core/rules/log_entry.hpp"

#include <algorithm>

namespace quendari {
namespace {

template <class T, std::size_t Capacity, class Record, class Field>
void CopyField(InlineList<T, Capacity>& column, const std::vector<Record>& records, Field Record::*field) {
    column.resize(records.size());
    std::transform(records.begin(), records.end(), column.begin(),
                   [field](const Record& record) { return static_cast<T>(record.*field); });
}

} // namespace

void LogEntry::Capture(const GameState& state) {
    current = state.current;
    freeParkingPot = state.freeParkingPot;
    festival = state.festival;
    floodGroup = state.floodGroup;
    CopyField(cash, state.players, &PlayerState::cash);
    CopyField(position, state.players, &PlayerState::position);
    CopyField(inJail, state.players, &PlayerState::inJail);
    CopyField(jailTurns, state.players, &PlayerState::jailTurns);
    CopyField(bankrupt, state.players, &PlayerState::bankrupt);
    CopyField(owner, state.squares, &SquareState::owner);
    CopyField(houses, state.squares, &SquareState::houses);
    CopyField(mortgaged, state.squares, &SquareState::mortgaged);
}

std::string LogEntry::ToString() const {
    return "[" + std::to_string(turn) + "] " + mm;
}

} // namespace quendari
