#pragma once

#include "core/data/money.hpp"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quendari {

/// The player's lasting records. The file on the device and the cloud copy hold the same JSON text.
struct Profile {
    static constexpr int MaxStars = 3;

    int games = 0;
    int wins = 0;
    Money bestWorth = 0;
    Money totalRent = 0;
    Money biggestRent = 0;
    int jailVisits = 0;
    int housesBuilt = 0;
    std::vector<std::string> unlocked; ///< Achievement ids, oldest first.
    std::int64_t xp = 0;
    bool xpSeeded = false; ///< Games from before there was experience have been paid for.
    std::string dice = "ivory";
    std::string mat = "lacquer";
    std::vector<std::pair<std::string, int>> challenges; ///< The best stars by challenge id, oldest first.

    bool HasUnlocked(std::string_view achievementId) const;
    int ChallengeStars(std::string_view challengeId) const;
    /// Never lowers a stored best.
    void KeepBestStars(std::string_view challengeId, int stars);
    /// In whole percent; 0 before the first game.
    int WinRate() const;

    std::string ToJson() const;
    /// A missing member keeps its default and a number out of range stops at the limit. Throws `JsonError`.
    static Profile FromJson(std::string_view text);

    bool operator==(const Profile&) const = default;
};

/// The better of each record, and every achievement and star of either side.
Profile MergeProfiles(const Profile& local, const Profile& cloud);

} // namespace quendari
