#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/rules/deck.hpp"
#include "core/rules/game_stats.hpp"
#include "core/rules/turn_state.hpp"

namespace quendari {

struct SavedLogLine {
    int turn = 0;
    int player = -1;
    GameEventKind kind = GameEventKind::Info;
    std::string mm;
    std::string en;
};

/// A whole game as one JSON document: the save file, the start of a network game, and every resynchronisation.
/// Nothing in it is trusted until `GameEngine::Restore` has checked it.
struct GameSave : TurnState {
    static constexpr int CurrentVersion = 1;
    static constexpr int RecentLogLines = 12;
    /// The `index` of a seat or square for which the document holds null.
    static constexpr int NullEntry = INT32_MIN;

    int version = CurrentVersion;
    std::string savedAtUtc; ///< "2026-04-13T09:30:00.0000000Z".
    int squareCount = 0;
    std::string boardId;
    double moneyScale = 0;
    std::optional<HouseRules> rules;
    std::vector<PlayerState> players;
    std::vector<SquareState> squares;
    Phase phase = Phase::AwaitRoll;
    int current = 0;
    int turnNumber = 0;
    int round = 0;
    int firstPlayer = 0;
    int winner = -1;
    bool endedByRoundLimit = false;
    int lastDie1 = 0;
    int lastDie2 = 0;
    int rollCount = 0;
    Money freeParkingPot = 0;
    int housesLeft = 0; ///< For information only: a restore counts the supply again.
    int hotelsLeft = 0;
    Festival festival = Festival::None;
    std::string floodGroup;
    std::vector<std::uint32_t> rng;
    std::optional<DeckSave> chance;
    std::optional<DeckSave> chest;
    std::vector<int> botTradeTurn; ///< By seat, the turn of its last search for a trade; empty in network copies.
    std::vector<int> botOfferTurn; ///< By seat, the turn of its last offer to a human; empty in network copies.
    std::optional<GameStats> stats;
    std::vector<SavedLogLine> recentLog;

    /// One line of JSON.
    std::string ToJson() const;
    /// Nothing when the text is not a save of this version with seats and squares. Never throws.
    static std::optional<GameSave> FromJson(std::string_view json);

    /// `savedAtUtc` in seconds since 1970, when it can be read.
    std::optional<std::time_t> SavedAt() const;
};

} // namespace quendari
