#pragma once

#include "core/rules/game_state.hpp"

/// What squares, buildings and cash in hand are worth to a bot. Nothing here draws a random number.
namespace quendari::bots {

/// How often a square is landed on, against the average square's 1.
double RelativeOdds(int square);

Money ValueFor(const GameState& state, BotLevel level, int forPlayer, int square);
/// The rent that one more building would add to a city, for each unit of its cost.
double BuildScore(const GameState& state, BotLevel level, int city);
/// The cash that a bot tries not to spend.
Money CashReserve(const GameState& state, BotLevel level, BotStyle style, int player);

} // namespace quendari::bots
