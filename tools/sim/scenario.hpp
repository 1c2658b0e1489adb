#pragma once

#include <string>

#include "core/bots/bot_game.hpp"
#include "core/rules/challenges.hpp"

namespace quendari::sim {

/// The games to play, as the command line describes them.
struct Scenario {
    int games = 100;
    int seed = 1; ///< Of the first game; each further game takes the next number.
    std::string board = "myanmar";
    RuleSet rules = RuleSet::Myanmar;
    int players = 4;
    BotLevel level = BotLevel::Normal;
    int rounds = HouseRules::DefaultMyanmarRounds;
    /// Replaces the board, rules, players and rounds. `level` is then only that of the player's seat.
    const Challenge* challenge = nullptr;
};

/// The seat that a challenge is measured for.
inline constexpr int PlayerSeat = 0;

/// Also selects the game's board.
BotGame StartGame(const Scenario& scenario, int gameNumber);

/// Plays to the end. A game without a round limit is abandoned once it is plainly a stalemate.
void Play(BotGame& game);

} // namespace quendari::sim
