#pragma once

#include "core/rules/game_state.hpp"

namespace quendari::rules {

inline constexpr int ThingyanTransportFactor = 2;

struct Buildings {
    int houses = 0; ///< On squares without a hotel.
    int hotels = 0;
};

Buildings CountBuildings(const GameState& state, int playerIndex);

bool IsFlooded(const GameState& state, int square);
/// What the square earns now, whoever lands on it.
Money CalculateRent(const GameState& state, int square, int diceTotal);
/// The festival's remark on a square's rent; empty when the rent is the usual one.
LocText RentNote(const GameState& state, int square);
Money CalculateTax(const GameState& state, int playerIndex, int square);

} // namespace quendari::rules
