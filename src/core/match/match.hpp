#pragma once

#include "base/colour.hpp"
#include "core/bots/bot_brain.hpp"
#include "core/match/activity_log.hpp"
#include "core/match/view_state.hpp"
#include "core/player/game_setup.hpp"
#include "core/rules/game_engine.hpp"

namespace quendari {

/// Whose random numbers the bots use. Peers replay a network game from its actions alone, so there a bot must never
/// draw from the engine's generator.
enum class BotDice { Engine, Own };

/// One running game on this device: the engine, a brain for every player, and what the table has shown of it so far.
class Match {
public:
    /// Starts a new game and selects its board. Throws when the setup or the board data is unusable.
    explicit Match(const GameSetup& setup, BotDice botDice = BotDice::Engine);
    /// Resumes a game and selects its board. Throws `FormatError` when the save is not a possible game.
    explicit Match(const GameSave& save, BotDice botDice = BotDice::Engine);
    Match(const Match&) = delete;
    Match& operator=(const Match&) = delete;
    ~Match() = default;

    /// Set in a network game: whether a player sits at another device.
    std::function<bool(int player)> isRemote;
    /// By player, the turn in which its bot last offered a human a trade, or -1.
    std::vector<int> lastOfferTurn;

    GameEngine& Engine() { return *_engine; }
    const GameEngine& Engine() const { return *_engine; }
    const GameState& State() const { return _engine->state; }
    const BoardFile& Board() const { return State().board; }
    ViewState& View() { return _view; }
    const ViewState& View() const { return _view; }
    ActivityLog& Activity() { return _activity; }
    const ActivityLog& Activity() const { return _activity; }

    /// Humans have one too, which answers trades for them.
    BotBrain& Brain(int player) { return _brains.at(player); }
    /// Gives a player who has just become a bot a brain of that level, with its own generator.
    void ReplaceBrain(int player);

    bool IsOver() const { return State().phase == Phase::GameOver; }
    /// A human at this device. False for an index that is no player.
    bool IsHuman(int player) const;
    /// The first human at this device who is still in the game, or -1.
    int FirstHuman() const;
    /// A default look for an index that is no player.
    AvatarLook PlayerLook(int player) const;
    /// Clear when the player's colour text is unreadable.
    Colour PlayerColour(int player) const;
    int JailIndex() const;

    /// The events that the table has not shown yet, oldest first. The queue is empty afterwards.
    std::vector<LogEntry> TakePendingEvents() { return std::exchange(_pendingEvents, {}); }

    /// The game with the bots' memory.
    GameSave CaptureSave() const;

private:
    void QueueEngineEvents();
    void SeatBrains(BotDice botDice);
    void RestoreBotMemory(const GameSave& save);
    void AnnounceResume();

    std::unique_ptr<GameEngine> _engine;
    std::vector<BotBrain> _brains;
    std::vector<LogEntry> _pendingEvents;
    ViewState _view;
    ActivityLog _activity;
};

} // namespace quendari
