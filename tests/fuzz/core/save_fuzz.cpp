// A save from a file or a peer is either refused, or plays on without a crash.
//
// An input that starts with '{' is taken as the save's text. Any other is a list of edits to a real save, which gets
// past the parser and the first checks far more often than mutated text does.

#include <cstdlib>

#include <fuzzer/FuzzedDataProvider.h>

#include "base/json.hpp"
#include "base/maths.hpp"
#include "core/bots/bot_game.hpp"
#include "core/data/errors.hpp"
#include "core/data/game_data_provider.hpp"
#include "core/rules/limits.hpp"
#include "support/core/invariants.hpp"

namespace quendari {
namespace {

constexpr int StepsPlayed = 40;

/// A save in every phase, on both boards and under both rule families.
std::vector<Json> RealSaves() {
    constexpr int SettledRound = 12;
    std::vector<Json> saves;
    for (int table = 0; table < 4; ++table) {
        const std::string_view board = GameDataProvider::Boards[table / 2].id;
        HouseRules rules = HouseRules::Create(static_cast<RuleSet>(table % 2), GameDataProvider::Board(board).settings);
        rules.startingCashPercent = 40;
        const BotLevel levels[] = {BotLevel::Easy, BotLevel::Normal, BotLevel::Hard, BotLevel::Easy};
        BotGame game(GameDataProvider::Board(board), GameDataProvider::Cards(board), rules, levels, 1);
        const GameState& state = game.Engine().state;
        for (unsigned seen = 0; game.Step();) {
            const unsigned phase = 1u << static_cast<int>(state.phase);
            if (state.round < SettledRound || (seen & phase)) continue;
            seen |= phase;
            saves.push_back(Json::Parse(game.Engine().CaptureSave().ToJson()));
        }
    }
    return saves;
}

Json& PickValue(Json& json, FuzzedDataProvider& input) {
    const int size = json.IsObject() ? Count(json.Keys()) : json.IsArray() ? Count(json.Items()) : 0;
    const int child = input.ConsumeIntegralInRange(0, size);
    return child == size ? json : PickValue(json.At(child), input);
}

Json NewValue(FuzzedDataProvider& input) {
    switch (input.ConsumeIntegralInRange(0, 7)) {
    case 0: return {};
    case 1: return input.ConsumeBool();
    case 2: return input.ConsumeIntegral<std::int64_t>();
    case 3: return input.PickValueInArray<std::int64_t>({Limits::MaxMoney, Limits::MaxCount, INT32_MAX, INT32_MIN});
    case 4: return input.ConsumeRandomLengthString(24);
    case 5: return Json::ArrayOf(input.ConsumeBytes<std::int8_t>(input.ConsumeIntegralInRange(0, 7)));
    default: return input.ConsumeIntegralInRange(-2, 41);
    }
}

std::string EditedSave(FuzzedDataProvider input) {
    static const std::vector<Json> Saves = RealSaves();
    Json save = Saves[input.ConsumeIntegralInRange(0, Count(Saves) - 1)];
    while (input.remaining_bytes() > 0) {
        Json& value = PickValue(save, input);
        value = NewValue(input);
    }
    return save.Dump();
}

std::unique_ptr<GameEngine> Restored(const std::string& text) {
    const std::optional<GameSave> save = GameSave::FromJson(text);
    if (!save) return nullptr;
    save->SavedAt();
    // A board that is not ours falls back to the first, where the restore must refuse the save.
    const std::string_view board = GameDataProvider::Find(save->boardId).id;
    try {
        return GameEngine::Restore(GameDataProvider::Board(board), GameDataProvider::Cards(board), *save);
    } catch (const FormatError&) {
        return nullptr;
    }
}

void PlayOn(std::unique_ptr<GameEngine> restored) {
    BotGame game(std::move(restored), 1);
    GameEngine& engine = game.Engine();
    Rng rng(1);
    for (int step = 0; step < StepsPlayed; ++step) {
        const int done = engine.ActionCount();
        if (game.Step() && engine.ActionCount() == done) std::abort();
        if (step % 4 > 0) continue;
        // A refused action changes nothing, however odd the game that the save describes.
        const std::uint32_t before = engine.StateHash();
        if (!engine.Apply(fixture::RandomAction(rng, engine.state)) && engine.StateHash() != before) std::abort();
    }
    engine.CaptureSave().ToJson();
}

} // namespace
} // namespace quendari

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const bool isText = size > 0 && data[0] == '{';
    const std::string text = isText ? std::string(data, data + size) : quendari::EditedSave({data, size});
    if (auto engine = quendari::Restored(text)) quendari::PlayOn(std::move(engine));
    return 0;
}
