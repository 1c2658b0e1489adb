/*
 * Plays one device of a network game in a test: it logs what its session reports, owns the engine,
 * and decides for the players that are not remote. Update takes in a save that the session handed
 * over and then runs the session; Play makes at most one move a call.
 */
#include "support/net/net_device.hpp"

#include "base/text.hpp"
#include "core/bots/bot_brain.hpp"
#include "core/data/errors.hpp"
#include "core/data/game_data_provider.hpp"

namespace quendari {

NetDevice::NetDevice(std::unique_ptr<NetSession> opened) : session(std::move(opened)) {
    // Kept until the next Update, so that the engine is not replaced while the session is still
    // calling out.
    session->GameStarted.Listen([this](const std::string& save) { _save = save; });
    session->Resynced.Listen([this](const std::string& save) {
        _save = save;
        events.push_back("resynced");
    });
    session->PlayerLeft.Listen([this](int player) { events.push_back(Cat("left ", player)); });
    session->PlayerBack.Listen([this](int player) { events.push_back(Cat("back ", player)); });
    session->Chat.Listen([this](int player, int phrase) { events.push_back(Cat("chat ", player, ' ', phrase)); });
    session->Interrupted.Listen([this] { events.push_back("interrupted"); });
    session->Promoted.Listen([this] { events.push_back("promoted"); });
    session->Note.Listen([this](const NetMessage& note) { notes.push_back(note); });
    session->Ended.Listen([this](const std::string& reason) { ended = reason; });
}

NetDevice::~NetDevice() {
    session->Detach();
}

void NetDevice::Start(int seed, const HouseRules& rules) {
    engine = std::make_unique<GameEngine>(GameDataProvider::Board(), GameDataProvider::Cards(), seed, rules);
    std::array<int, NetSession::Seats> seatToPlayer{};
    for (int seat = 0; seat < NetSession::Seats; ++seat) {
        const LobbySeat& sitter = session->Seat(seat);
        // The count before AddPlayer is the index the new player gets: seats of person, nobody,
        // bot become 0, -1, 1.
        seatToPlayer[seat] = sitter.Plays() ? engine->state.PlayerCount() : -1;
        if (sitter.Plays()) engine->AddPlayer(sitter.name.value_or("Bot"), !sitter.IsPerson());
    }
    engine->Start();
    session->BeginGame(*engine, seatToPlayer);
}

void NetDevice::Update(double now) {
    if (const std::optional<std::string> save = std::exchange(_save, {})) Restore(*save);
    session->Update(now);
}

void NetDevice::Restore(const std::string& json) {
    try {
        const std::optional<GameSave> save = GameSave::FromJson(json);
        if (!save) throw FormatError("not a save");
        engine = GameEngine::Restore(GameDataProvider::Board(), GameDataProvider::Cards(), *save);
        session->Attach(*engine);
    } catch (const FormatError&) {
        session->Leave();
        // Set after Leave, so that it replaces a reason the session may give on the way out.
        ended = "failed";
    }
}

void NetDevice::CatchUp() {
    while (!session->Closed() && session->HasAction()) session->ApplyNext();
}

void NetDevice::Play() {
    if (!engine || session->Closed()) return;
    if (session->HasAction()) {
        session->ApplyNext();
    } else if (const int actor = engine->Actor(); InStep() && actor >= 0 && !session->IsRemote(actor)) {
        // The seed is a running count rather than chance, so that a run can be repeated.
        BotBrain(*engine, actor, Rng(++_decisions)).Step();
    }
}

bool NetDevice::InStep() const {
    // While an action is waiting, the engine lags behind the session, and a choice made on it
    // could be out of date.
    return engine && !session->Closed() && !session->Suspended() && !session->AwaitingSync() && !session->HasAction();
}

} // namespace quendari
