/*
 * Keeps the player's records, turns them into JSON text and back, and merges two copies of them.
 * Reading limits the numbers, so that an edited or damaged file cannot bring in negative or
 * oversized counts. Merging takes the better side record by record, so merging the same copy again
 * changes nothing.
 */
#include "core/player/profile.hpp"

#include "base/json.hpp"
#include "base/maths.hpp"
#include "core/player/achievements.hpp"

#include <algorithm>

namespace quendari {
namespace {

// The number is limited before it is cast, since casting a double that does not fit the integer
// type is undefined. With an int limit, -4 gives 0, 2.9 gives 2 and 1e30 gives the limit.
template <class Integer>
Integer ReadCount(const Json& value, Integer limit = std::numeric_limits<Integer>::max()) {
    if (value.IsInteger()) return static_cast<Integer>(Clamp(value.AsInt64(), 0, limit));
    const double number = value.AsDouble();
    return number >= static_cast<double>(limit) ? limit : static_cast<Integer>(std::max(number, 0.0));
}

// The default item counts as no choice made, so the cloud's pick replaces it; any other local pick
// stays.
std::string MergeChoice(const std::string& local, const std::string& cloud, const std::string& unchosen) {
    return local == unchosen && !cloud.empty() ? cloud : local;
}

} // namespace

bool Profile::HasUnlocked(std::string_view achievementId) const {
    return std::find(unlocked.begin(), unlocked.end(), achievementId) != unlocked.end();
}

// An unknown challenge and one without stars both give 0.
int Profile::ChallengeStars(std::string_view challengeId) const {
    for (const auto& [id, best] : challenges)
        if (id == challengeId) return best;
    return 0;
}

void Profile::KeepBestStars(std::string_view challengeId, int stars) {
    const auto entry = std::find_if(challenges.begin(), challenges.end(),
                                    [challengeId](const auto& known) { return known.first == challengeId; });
    // A new id goes to the end, which keeps the list oldest first. It is added even with 0 stars.
    if (entry == challenges.end())
        challenges.emplace_back(challengeId, stars);
    else
        entry->second = std::max(entry->second, stars);
}

int Profile::WinRate() const {
    if (games <= 0) return 0;
    // Both counts come from the file independently, so wins are capped at games: 7 wins in 5 games
    // give 100, and 1 in 3 gives 33.
    return RoundToInt(static_cast<float>(std::min(wins, games)) * 100 / static_cast<float>(games));
}

// `FromJson` looks members up by these same names, so a renamed member would lose its stored
// value.
std::string Profile::ToJson() const {
    Json stars = Json::Object();
    for (const auto& [id, best] : challenges) stars.Set(id, best);
    return Json::Object()
        .Set("games", games)
        .Set("wins", wins)
        .Set("bestWorth", bestWorth)
        .Set("totalRent", totalRent)
        .Set("biggestRent", biggestRent)
        .Set("jailVisits", jailVisits)
        .Set("housesBuilt", housesBuilt)
        .Set("unlocked", Json::ArrayOf(unlocked))
        .Set("xp", xp)
        .Set("xpSeeded", xpSeeded)
        .Set("dice", dice)
        .Set("mat", mat)
        .Set("challenges", std::move(stars))
        .Dump();
}

Profile Profile::FromJson(std::string_view text) {
    const Json json = Json::Parse(text);
    // A JSON null passes and yields a blank profile, while an array or a bare number is refused.
    if (!json.IsObject() && !json.IsNull()) throw JsonError("not a profile");

    Profile profile;
    profile.games = ReadCount<int>(json["games"]);
    profile.wins = ReadCount<int>(json["wins"]);
    profile.bestWorth = ReadCount<Money>(json["bestWorth"]);
    profile.totalRent = ReadCount<Money>(json["totalRent"]);
    profile.biggestRent = ReadCount<Money>(json["biggestRent"]);
    profile.jailVisits = ReadCount<int>(json["jailVisits"]);
    profile.housesBuilt = ReadCount<int>(json["housesBuilt"]);
    for (const Json& id : json["unlocked"].Items()) profile.unlocked.push_back(id.AsString());
    profile.xp = ReadCount<std::int64_t>(json["xp"]);
    profile.xpSeeded = json["xpSeeded"].AsBool();
    profile.dice = json["dice"].AsString(profile.dice);
    profile.mat = json["mat"].AsString(profile.mat);
    const Json& stars = json["challenges"];
    // Stars are limited to 0 through 3, so a stored 9 becomes 3.
    for (const std::string& id : stars.Keys()) profile.KeepBestStars(id, ReadCount(stars[id], MaxStars));
    return profile;
}

Profile MergeProfiles(const Profile& local, const Profile& cloud) {
    const Profile fresh;
    Profile merged = local;
    // Both sides may have counted the same games, so the larger count is taken, not the sum: 12
    // here and 10 in the cloud make 12.
    for (const auto count : {&Profile::games, &Profile::wins, &Profile::jailVisits, &Profile::housesBuilt})
        merged.*count = std::max(local.*count, cloud.*count);
    for (const auto total : {&Profile::bestWorth, &Profile::totalRent, &Profile::biggestRent, &Profile::xp})
        merged.*total = std::max(local.*total, cloud.*total);
    // If either side has been paid for its old games, `SeedXp` must not pay again.
    merged.xpSeeded = local.xpSeeded || cloud.xpSeeded;
    merged.dice = MergeChoice(local.dice, cloud.dice, fresh.dice);
    merged.mat = MergeChoice(local.mat, cloud.mat, fresh.mat);

    // The list is rebuilt in the order of the `Achievements` table, whichever side is local, and
    // ids outside that table drop out.
    merged.unlocked.clear();
    for (const Achievement& achievement : Achievements)
        if (local.HasUnlocked(achievement.id) || cloud.HasUnlocked(achievement.id))
            merged.unlocked.emplace_back(achievement.id);
    for (const auto& [id, stars] : cloud.challenges) merged.KeepBestStars(id, stars);
    return merged;
}

} // namespace quendari
