#pragma once

#include "core/rules/game_state.hpp"

namespace quendari {

/// The game as the table shows it. The engine changes everything at once; this copy follows event by event.
struct ViewState {
    int current = 0;
    std::vector<Money> cash;
    std::vector<int> position;
    std::vector<bool> inJail;
    std::vector<int> jailTurns;
    std::vector<bool> bankrupt;
    std::vector<int> owner;
    std::vector<int> houses;
    std::vector<bool> mortgaged;
    Money freeParkingPot = 0;
    Festival festival = Festival::None;
    std::string floodGroup;

    void CopyFrom(const GameState& state);
    /// Tells whether that changed anything.
    bool SetSquare(int square, int newOwner, int newHouses, bool newMortgaged);

    bool Owned(int square) const { return owner[square] >= 0; }
    bool HasHotel(int square) const { return houses[square] > MaxHousesOnSquare; }
    bool operator==(const ViewState&) const = default;
};

} // namespace quendari
