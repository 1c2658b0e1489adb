#include "trace.hpp"

#include <string>

#include <fmt/core.h>

#include "core/data/game_data_provider.hpp"
#include "core/rules/game_action_json.hpp"

namespace quendari::sim {
namespace {

/// Stands in for the time of day, so that one seed always prints the same bytes.
constexpr const char* FixedStamp = "2000-01-01T00:00:00.0000000Z";

std::string SaveText(const GameEngine& engine) {
    GameSave save = engine.CaptureSave();
    save.savedAtUtc = FixedStamp;
    return save.ToJson();
}

/// The save leaves out the bots' memory, as a peer's does: whoever replays the actions could not arrive at it.
void PrintLine(const GameEngine& engine, const Json& action) {
    fmt::print("{{\"act\":{},\"hash\":{},\"save\":{}}}\n", action.Dump(), engine.StateHash(), SaveText(engine));
}

/// Empty when the engine has reached the line's hash and save.
std::string Difference(const GameEngine& engine, const Json& line) {
    if (line["hash"].AsInt64(-1) != static_cast<std::int64_t>(engine.StateHash()))
        return fmt::format("hash {}", engine.StateHash());
    const Json save = Json::Parse(SaveText(engine));
    for (const std::string& key : save.Keys()) {
        if (save[key] != line["save"][key]) return fmt::format("the save's {} differs: {}", key, save[key].Dump());
    }
    return save == line["save"] ? "" : "the save differs";
}

} // namespace

void PrintTrace(const Scenario& scenario) {
    BotGame game = StartGame(scenario, 0);
    PrintLine(game.Engine(), Json());
    const Subscription printing =
        game.Engine().OnAction.Connect([&](const GameAction& action) { PrintLine(game.Engine(), ToJson(action)); });
    Play(game);
}

bool ReplayTrace(std::istream& trace) {
    std::unique_ptr<GameEngine> engine;
    int number = 0;
    for (std::string text; std::getline(trace, text);) {
        ++number;
        const Json line = Json::Parse(text);
        std::string problem;
        if (!engine) {
            const std::optional<GameSave> save = GameSave::FromJson(line["save"].Dump());
            if (!save) problem = "not a save";
            if (save) GameDataProvider::Select(save->boardId);
            if (save) engine = GameEngine::Restore(GameDataProvider::Board(), GameDataProvider::Cards(), *save);
        } else if (!engine->Apply(GameActionFromJson(line["act"]))) {
            problem = "the action was refused";
        }
        if (problem.empty() && engine) problem = Difference(*engine, line);
        if (!problem.empty()) {
            fmt::print("line {}: {}\n", number, problem);
            return false;
        }
    }
    fmt::print("replayed {} actions: every hash and save agrees\n", number - 1);
    return number > 1;
}

} // namespace quendari::sim
