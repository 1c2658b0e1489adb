#pragma once

#include "core/data/money.hpp"

#include <optional>
#include <string>
#include <vector>

namespace quendari {

struct BoardFile;
struct GameState;
struct GameStats;

/// One remarkable fact of a game, in the shown language.
struct Highlight {
    std::string title;
    std::string value;
    std::string detail;
    int player = -1; ///< Whose colour marks it.
};

/// The values at the bottom and the top edge of the net-worth chart.
struct WorthAxis {
    Money bottom = 0;
    Money top = 1;

    bool operator==(const WorthAxis&) const = default;
};

/// What the game-over screen has to say about a finished game.
namespace GameSummary {

/// The players by net worth, the bankrupt last. Among equals the winner comes first, then seat order.
std::vector<int> Ranking(const GameState& state);

/// Whole steps that enclose every value. None for fewer than two rounds, which make no line.
std::optional<WorthAxis> AxisFor(const std::vector<std::vector<Money>>& worth, const BoardFile& board);
/// "2.5M", or lakhs in Burmese. A board with small money shows plain numbers.
std::string AxisMoney(Money amount, const BoardFile& board);

/// At most six.
std::vector<Highlight> BuildHighlights(const GameState& state, const GameStats& stats);

} // namespace GameSummary
} // namespace quendari
