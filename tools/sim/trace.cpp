#include "trace.hpp"

#include <fmt/core.h>

#include "core/rules/game_action_json.hpp"

namespace quendari::sim {
namespace {

/// Stands in for the time of day, so that one seed always prints the same bytes.
constexpr const char* FixedStamp = "2000-01-01T00:00:00.0000000Z";

void PrintLine(const BotGame& game, const Json& action) {
    GameSave save = game.CaptureSave();
    save.savedAtUtc = FixedStamp;
    fmt::print("{{\"act\":{},\"hash\":{},\"save\":{}}}\n", action.Dump(), game.Engine().StateHash(), save.ToJson());
}

} // namespace

void PrintTrace(const Scenario& scenario) {
    BotGame game = StartGame(scenario, 0);
    PrintLine(game, Json());
    const Subscription printing =
        game.Engine().OnAction.Connect([&](const GameAction& action) { PrintLine(game, ToJson(action)); });
    Play(game);
}

} // namespace quendari::sim
