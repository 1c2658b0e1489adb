#pragma once

#include "art/kit/ui.hpp"

namespace quendari {

struct GameState;
struct GameStats;

/// The colour that stands for a player in the summary.
Colour SummaryColour(const GameState& state, int player);

/// Every player's net worth round by round, with axis and legend. Null for a game too short to draw a line.
ui::Element* WorthChartBlock(const GameState& state, const GameStats& stats);

} // namespace quendari
