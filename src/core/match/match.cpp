/*
 * Builds a game around its engine, either new or from a save, and answers questions about its
 * players. Both constructors follow a fixed order: select the board, create the engine, listen to
 * its log, seat one brain per player, then copy the state into the view. Logged events wait in a
 * queue until the table takes them. A save combines the engine's state with the turns that the
 * bots remember.
 */
#include "core/match/match.hpp"

#include "core/data/game_data_provider.hpp"
#include "core/player/seats.hpp"
#include "core/rules/limits.hpp"

#include <algorithm>

namespace quendari {

Match::Match(const GameSetup& setup, BotDice botDice) {
    // Must come first, because the Board and Cards calls below take no id and rely on this
    // selection.
    GameDataProvider::Select(setup.boardId);
    _engine =
        std::make_unique<GameEngine>(GameDataProvider::Board(), GameDataProvider::Cards(), setup.seed, setup.rules);
    for (const PlayerSetup& player : setup.players)
        _engine->AddPlayer(player.name, player.isBot, setup.botLevel, player.look.Encode(),
                           std::string(SeatColours.at(player.seat)), SeatStyles.at(player.seat));
    // Listening before Start lets the events of the opening reach the queue. The brains come after
    // the players are added, since SeatBrains counts them.
    QueueEngineEvents();
    SeatBrains(botDice);
    _engine->Start();
    _view.CopyFrom(State());
}

Match::Match(const GameSave& save, BotDice botDice) {
    GameDataProvider::Select(save.boardId);
    _engine = GameEngine::Restore(GameDataProvider::Board(), GameDataProvider::Cards(), save);
    QueueEngineEvents();
    SeatBrains(botDice);
    RestoreBotMemory(save);
    _view.CopyFrom(State());
    AnnounceResume();
}

void Match::QueueEngineEvents() {
    // The handler keeps a pointer to this Match, which stays valid because the class can be
    // neither copied nor moved.
    _engine->OnLog.Listen([this](const LogEntry& entry) { _pendingEvents.push_back(entry); });
}

void Match::SeatBrains(BotDice botDice) {
    for (int player = 0; player < State().PlayerCount(); ++player)
        _brains.emplace_back(*_engine, player, botDice == BotDice::Own ? std::optional(Rng()) : std::nullopt);
    lastOfferTurn.assign(_brains.size(), -1);
}

void Match::RestoreBotMemory(const GameSave& save) {
    const auto turnOf = [](const std::vector<int>& turns, int player) {
        // A save may hold fewer turns than there are players, or numbers out of range. A missing
        // entry becomes -1, meaning never, and the others are clamped.
        return HasIndex(turns, player) ? Clamp(turns[player], -1, Limits::MaxCount) : -1;
    };
    for (int player = 0; player < Count(_brains); ++player) {
        _brains[player].SetLastTradeTurn(turnOf(save.botTradeTurn, player));
        lastOfferTurn[player] = turnOf(save.botOfferTurn, player);
    }
}

void Match::AnnounceResume() {
    constexpr int LinesShown = 7;
    const auto& log = _engine->log;
    // With 20 entries this starts at 13 and shows the last seven; with 3 it starts at 0. These
    // lines go straight to the activity log, as they are old news.
    for (int line = std::max(0, Count(log) - LinesShown); line < Count(log); ++line)
        _activity.AddToLogText(log[line].Text());

    const GameState& state = State();
    // The notice is placed in the queue directly rather than logged by the engine, so the engine's
    // own log does not gain a line at each resume.
    LogEntry& resumed = _pendingEvents.emplace_back();
    resumed.turn = state.turnNumber;
    resumed.player = state.current;
    resumed.mm = "ပွဲ ပြန်ဆက်သည် — " + state.Current().name + " ၏ အလှည့်";
    resumed.en = "Game resumed — " + state.Current().name + "'s turn";
    resumed.die1 = state.lastDie1;
    resumed.die2 = state.lastDie2;
    resumed.Capture(state);
}

void Match::ReplaceBrain(int player) {
    // The new brain starts without the old one's memory of its last trade.
    _brains.at(player) = BotBrain(*_engine, player, Rng());
}

bool Match::IsHuman(int player) const {
    // isRemote is empty in a local game, and calling an empty std::function throws, so it is
    // tested first.
    return State().HasPlayer(player) && !State().players[player].isBot && !(isRemote && isRemote(player));
}

int Match::FirstHuman() const {
    for (const PlayerState* player : State().ActivePlayers())
        if (IsHuman(player->index)) return player->index;
    return -1;
}

AvatarLook Match::PlayerLook(int player) const {
    const AvatarLook fallback = AvatarLook::Default(player);
    return State().HasPlayer(player) ? AvatarLook::Decode(State().players[player].avatarId, fallback) : fallback;
}

Colour Match::PlayerColour(int player) const {
    return Colour::Parse(State().players.at(player).colorHex).value_or(Colour::Clear);
}

int Match::JailIndex() const {
    constexpr int UsualJail = 10;
    const SquareDef* jail = Board().FirstOfType(SquareType::Jail);
    return jail ? jail->i : UsualJail;
}

GameSave Match::CaptureSave() const {
    std::vector<int> tradeTurns;
    // Collected in player order, the same order in which RestoreBotMemory reads them back.
    for (const BotBrain& brain : _brains) tradeTurns.push_back(brain.LastTradeTurn());
    return _engine->CaptureSave(std::move(tradeTurns), lastOfferTurn);
}

} // namespace quendari
