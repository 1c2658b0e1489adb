#pragma once

#include "core/player/achievements.hpp"
#include "core/player/progression.hpp"

#include <optional>

namespace quendari {

class GameEngine;
class Match;
class ProfileStore;
struct Challenge;

/// The player whose result a challenge scores.
inline constexpr int ChallengePlayer = 0;

/// The challenge that is being played, or null.
const Challenge* ActiveChallenge(const GameEngine& engine);

struct ChallengeResult {
    const Challenge* challenge = nullptr;
    int stars = 0;
    int newStars = 0; ///< Above the best before this game.
    std::int64_t value = 0;
    const Challenge* unlocked = nullptr; ///< The next challenge, when this game opened it.
};

/// What a finished game added to the profile.
struct GameRewards {
    std::vector<const Achievement*> newAchievements;
    std::optional<ChallengeResult> challenge;
    std::optional<XpGain> xp;
};

/// Counts a finished game once for all of `players`, who must be at least one.
GameRewards AddGameToProfile(Profile& profile, const GameEngine& engine, const std::vector<int>& players);

/// Enters one game into the records, exactly once.
class ResultRecorder {
public:
    /// In the self-check mode a game of bots counts for its winner.
    ResultRecorder(const Match& match, ProfileStore& profiles, bool smoke)
        : _match(match), _profiles(profiles), _smoke(smoke) {}

    /// Does nothing before the game is over or a second time, so it is safe to call on every way out of a game. A game
    /// without a human at this device earns nothing.
    const GameRewards& RecordGameResult();

private:
    std::vector<int> CountedPlayers() const;

    const Match& _match;
    ProfileStore& _profiles;
    bool _smoke;
    bool _resultRecorded = false;
    GameRewards _rewards;
};

} // namespace quendari
