#pragma once

#include "core/rules/game.hpp"

/// Building, selling, mortgaging and redeeming. The actions are the current seat's; a seat or a square that does not
/// exist is refused like any other illegal choice.
namespace quendari::rules {

bool CanBuildHouse(const Game& game, int playerIndex, int square);
bool CanSellHouse(const GameState& state, int playerIndex, int square);
bool CanMortgage(const GameState& state, int playerIndex, int square);
bool CanUnmortgage(const Game& game, int playerIndex, int square);

bool BuildHouseCore(Game& game, int square);
bool SellHouseCore(Game& game, int square);
bool MortgageCore(Game& game, int square);
bool UnmortgageCore(Game& game, int square);

} // namespace quendari::rules
