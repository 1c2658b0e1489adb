/*
 * Builds a bot game from a scenario and a game number, then steps it to its end. A challenge, when
 * set, overrides the table options.
 */
#include "scenario.hpp"

#include "core/data/game_data_provider.hpp"

namespace quendari::sim {
namespace {

constexpr int StalemateRounds = 2000;

HouseRules RulesOf(const Scenario& scenario, const SettingsDef& settings) {
    if (scenario.challenge) return scenario.challenge->BuildRules(settings);
    HouseRules rules = HouseRules::Create(scenario.rules, settings);
    rules.roundLimit = scenario.rounds;
    return rules;
}

std::vector<BotLevel> SeatsOf(const Scenario& scenario) {
    if (!scenario.challenge) return std::vector(scenario.players, scenario.level);
    // One seat more than the bots, for the player: 3 bots give 4 levels.
    std::vector levels(scenario.challenge->bots + 1, scenario.challenge->level);
    levels[PlayerSeat] = scenario.level;
    return levels;
}

} // namespace

BotGame StartGame(const Scenario& scenario, int gameNumber) {
    // Must come before Board(), which is read for the selected board.
    GameDataProvider::Select(scenario.challenge ? scenario.challenge->board : scenario.board);
    const BoardFile& board = GameDataProvider::Board();
    // Adding as unsigned lets a seed near the largest int wrap instead of overflowing.
    const auto seed = static_cast<int>(static_cast<unsigned>(scenario.seed) + gameNumber);
    return {board, GameDataProvider::Cards(), RulesOf(scenario, board.settings), SeatsOf(scenario), seed};
}

void Play(BotGame& game) {
    const GameState& state = game.Engine().state;
    // Without a limit, stepping stops once round 2001 is reached.
    while ((state.rules.roundLimit > 0 || state.round <= StalemateRounds) && game.Step()) {
    }
}

} // namespace quendari::sim
