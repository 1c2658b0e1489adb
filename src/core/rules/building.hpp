#pragma once

#include "core/rules/game.hpp"

/// Building, selling, mortgaging and redeeming. The actions are the current seat's; a seat or a square that does not
/// exist is refused like any other illegal choice.
namespace quendari::rules {

bool CanBuildHouse(const Game& game, int playerIndex, int square);
bool CanSellHouse(const GameState& state, int playerIndex, int square);
bool CanMortgage(const GameState& state, int playerIndex, int square);
bool CanUnmortgage(const Game& game, int playerIndex, int square);

bool BuildHouse(Game& game, int square);
bool SellHouse(Game& game, int square);
bool Mortgage(Game& game, int square);
bool Unmortgage(Game& game, int square);

} // namespace quendari::rules
