#include "trace.hpp"

#include <fmt/core.h>

#include "core/rules/game_action_json.hpp"

namespace quendari::sim {
namespace {

/// Stands in for the time of day, so that one seed always prints the same bytes.
constexpr const char* FixedStamp = "2000-01-01T00:00:00.0000000Z";

/// The save leaves out the bots' memory, as a peer's does: whoever replays the actions could not arrive at it.
void PrintLine(const GameEngine& engine, const Json& action) {
    GameSave save = engine.CaptureSave();
    save.savedAtUtc = FixedStamp;
    fmt::print("{{\"act\":{},\"hash\":{},\"save\":{}}}\n", action.Dump(), engine.StateHash(), save.ToJson());
}

} // namespace

void PrintTrace(const Scenario& scenario) {
    BotGame game = StartGame(scenario, 0);
    PrintLine(game.Engine(), Json());
    const Subscription printing =
        game.Engine().OnAction.Connect([&](const GameAction& action) { PrintLine(game.Engine(), ToJson(action)); });
    Play(game);
}

} // namespace quendari::sim
