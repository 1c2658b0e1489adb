#pragma once

#include "core/data/loc_text.hpp"
#include "core/data/money.hpp"

#include <array>
#include <vector>

namespace quendari {

struct GameState;
struct GameStats;
struct Profile;

/// A seat's entry in one of the statistics, which are empty until a game's first event.
template <class T>
T At(const std::vector<T>& values, int index) {
    return index >= 0 && index < static_cast<int>(values.size()) ? values[index] : T{};
}

/// How a finished game went for one player.
struct SeatResult {
    const GameState& state;
    const GameStats& stats;
    int player;

    bool Won() const;
    bool BeatHardBot() const;
    /// 0 for a bankrupt player.
    Money Worth() const;
};

struct Achievement {
    std::string_view id; ///< What the profile stores.
    LocText title;
    LocText text;
    /// `profile` already counts this game.
    bool (*earnedBy)(const SeatResult& seat, const Profile& profile);
};

/// In the order in which they are shown and unlocked.
extern const std::array<Achievement, 15> Achievements;

/// How many of `Achievements` the profile holds.
int UnlockedCount(const Profile& profile);

} // namespace quendari
