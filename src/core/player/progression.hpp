#pragma once

#include "core/player/profile.hpp"

namespace quendari {

class Environment;

/// What a finished game is paid for.
struct XpClaim {
    bool won = false;
    bool hardWin = false;
    int rounds = 0;
    int newAchievements = 0;
    int newStars = 0;
};

/// The experience that one game earned. Its texts are in the language that was shown then.
struct XpGain {
    std::vector<std::pair<std::string, int>> lines; ///< What for, and how much.
    int total = 0;
    int levelBefore = 1;
    int levelAfter = 1;
    std::int64_t xpAfter = 0;
    std::vector<std::string> unlocks;
};

/// Levels, and what they and the challenge stars unlock. A level is never stored: it follows from the experience.
namespace Progression {

inline constexpr int MaxLevel = 12;

int LevelOf(std::int64_t xp);
std::string LevelTitle(int level);
/// How far `xp` is from its level to the next, 0 to 1; 1 at the top level.
float LevelProgress(std::int64_t xp);
/// "175 / 250".
std::string XpText(std::int64_t xp);
/// The names of the dice and mats that this level opens.
std::vector<std::string> UnlocksAt(int level);

/// Pays once for the games of a profile from before there was experience.
void SeedXp(Profile& profile);
XpGain AwardXp(Profile& profile, const XpClaim& claim);

/// Puts the profile's dice and mat to use. A choice above its level is passed over, but stays stored.
void ApplyCosmetics(const Profile& profile, const Environment& environment);

/// A challenge opens with the first star of the one before it.
bool ChallengeOpen(const Profile& profile, int index);
int TotalStars(const Profile& profile);

} // namespace Progression
} // namespace quendari
