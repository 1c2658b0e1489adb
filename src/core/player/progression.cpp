/*
 * Turns play into experience, experience into a level, and the level into dice and mats that may
 * be shown. The level is not stored but worked out from `xp` against the `Levels` table each time.
 * `AwardXp` changes the profile and reports what was gained, while `ApplyCosmetics` puts the
 * chosen items into the shared `Cosmetics` state.
 */
#include "core/player/progression.hpp"

#include "base/maths.hpp"
#include "base/text.hpp"
#include "core/data/loc.hpp"
#include "core/player/cosmetics.hpp"
#include "core/player/game_settings.hpp"
#include "core/rules/challenges.hpp"

namespace quendari::Progression {
namespace {

struct Level {
    int xp{}; ///< Where it begins.
    LocText title;
};

// Level n is at index n - 1. The thresholds must rise, because `LevelOf` stops at the first one
// that is not reached.
constexpr std::array<Level, MaxLevel> Levels{{
    {0, {"ဈေးသည်ငယ်", "Peddler"}},
    {100, {"ကုန်သည်", "Trader"}},
    {250, {"ဆိုင်ရှင်", "Shopkeeper"}},
    {450, {"မြေပိုင်ရှင်", "Landowner"}},
    {700, {"အိမ်ရှင်", "Landlord"}},
    {1000, {"ကန်ထရိုက်တာ", "Contractor"}},
    {1400, {"သူဌေး", "Tycoon"}},
    {1900, {"ဟိုတယ်သူဌေး", "Hotelier"}},
    {2500, {"ဘဏ်သူဌေး", "Banker"}},
    {3200, {"သူဌေးကြီး", "Magnate"}},
    {4000, {"မြို့စား", "Lord of the town"}},
    {5000, {"Quendari ဘုရင်", "King of Quendari"}},
}};

constexpr int XpFinish = 40;
constexpr int XpWin = 60;
constexpr int XpPerRound = 1;
constexpr int XpRoundCap = 60;
constexpr int XpAchievement = 30;
constexpr int XpHardWin = 30;
constexpr int XpChallengeStar = 40;
/// The length of an old game is not known, so it is paid as one of 30 rounds.
constexpr int XpOldGame = XpFinish + 30 * XpPerRound;

/// The item with this id if `level` has opened it, else the first.
template <class Table>
const auto& Choose(const Table& items, std::string_view id, int level) {
    // The first item is the fallback and is returned without a level check, so a table must not be
    // empty and its first item should suit level 1.
    for (const auto& item : items)
        if (item.id == id && item.level <= level) return item;
    return items.front();
}

void AddLine(XpGain& gain, LocText label, int amount) {
    // `AwardXp` passes 0 for whatever was not earned, and such entries get no line.
    if (amount < 1) return;
    gain.lines.emplace_back(Loc::T(label), amount);
    gain.total += amount;
}

} // namespace

// `Levels[level]` is the entry of the next level. With 250 xp the thresholds 100 and 250 are
// reached and 450 is not, so the level is 3.
int LevelOf(std::int64_t xp) {
    int level = 1;
    while (level < MaxLevel && xp >= Levels[level].xp) ++level;
    return level;
}

std::string LevelTitle(int level) {
    return Loc::T(Levels[Clamp(level, 1, MaxLevel) - 1].title);
}

float LevelProgress(std::int64_t xp) {
    const int level = LevelOf(xp);
    // The top level has no next entry to measure against. Below it, 175 xp lies halfway between
    // 100 and 250 and gives 0.5.
    if (level == MaxLevel) return 1;
    return InverseLerp(static_cast<float>(Levels[level - 1].xp), static_cast<float>(Levels[level].xp),
                       static_cast<float>(xp));
}

std::string XpText(std::int64_t xp) {
    const int level = LevelOf(xp);
    if (level == MaxLevel) return Loc::T("အမြင့်ဆုံး အဆင့်", "Top level");
    // Both numbers are totals, not progress within the level: 175 xp shows "175 / 250".
    return Cat(Loc::Number(xp), " / ", Loc::Number(Levels[level].xp));
}

std::vector<std::string> UnlocksAt(int level) {
    std::vector<std::string> names;
    for (const DiceSkin& dice : Cosmetics::DiceSkins)
        if (dice.level == level) names.push_back(Loc::Format("{0} အန်စာ", "{0} dice", dice.name));
    for (const MatTheme& mat : Cosmetics::MatThemes)
        if (mat.level == level) names.push_back(Loc::Format("{0} ဖျာ", "{0} mat", mat.name));
    return names;
}

void SeedXp(Profile& profile) {
    // The flag is set even when nothing is due, so games played from now on are not paid for
    // twice.
    if (std::exchange(profile.xpSeeded, true) || profile.xp > 0 || profile.games <= 0) return;
    // Ten games, four wins and three achievements give 700 + 240 + 90 = 1030. The factors are
    // widened first, so large counts are not multiplied as int.
    profile.xp = std::int64_t{XpOldGame} * profile.games + std::int64_t{XpWin} * profile.wins +
                 std::int64_t{XpAchievement} * Count(profile.unlocked);
}

XpGain AwardXp(Profile& profile, const XpClaim& claim) {
    XpGain gain;
    AddLine(gain, {"ပွဲပြီး", "Finished"}, XpFinish);
    AddLine(gain, {"အနိုင်", "Win"}, claim.won ? XpWin : 0);
    // Rounds beyond 60 add nothing. A hard win after 25 rounds with one new achievement totals 40
    // + 60 + 25 + 30 + 30 = 185.
    AddLine(gain, {"အပတ်", "Rounds"}, Clamp(claim.rounds, 0, XpRoundCap) * XpPerRound);
    AddLine(gain, {"ဆုတံဆိပ်", "Achievements"}, claim.newAchievements * XpAchievement);
    AddLine(gain, {"ခက် bot", "Hard bot"}, claim.hardWin ? XpHardWin : 0);
    AddLine(gain, {"စိန်ခေါ်ပွဲ ကြယ်", "Challenge stars"}, claim.newStars * XpChallengeStar);

    // This has to be read before `xp` changes, or no level would seem to be gained.
    gain.levelBefore = LevelOf(profile.xp);
    gain.xpAfter = profile.xp = SaturatingAdd(profile.xp, gain.total);
    gain.levelAfter = LevelOf(profile.xp);
    // One game can pass several levels: going from 90 to 275 xp leads from level 1 to 3 and lists
    // the unlocks of both 2 and 3.
    for (int level = gain.levelBefore + 1; level <= gain.levelAfter; ++level)
        for (std::string& name : UnlocksAt(level)) gain.unlocks.push_back(std::move(name));
    return gain;
}

void ApplyCosmetics(const Profile& profile, const Environment& environment) {
    const auto pick = [&](const auto& items, const std::string& chosen, std::string_view variable) {
        const std::string forced = Smoke(environment) ? environment.Get(variable) : "";
        // A forced item is looked up at the top level, so that none is locked. Otherwise a choice
        // above the player's level shows the first item, while the profile keeps the chosen id.
        return forced.empty() ? Choose(items, chosen, LevelOf(profile.xp)) : Choose(items, forced, MaxLevel);
    };
    Cosmetics::Dice = pick(Cosmetics::DiceSkins, profile.dice, "QUENDARI_DICE");
    Cosmetics::Mat = pick(Cosmetics::MatThemes, profile.mat, "QUENDARI_MAT");
}

bool ChallengeOpen(const Profile& profile, int index) {
    // The first challenge is open from the start, and each later one needs a star in the one
    // before it. `at` throws if that one is outside the list.
    return index <= 0 || profile.ChallengeStars(Challenges::All.at(index - 1).id) > 0;
}

int TotalStars(const Profile& profile) {
    int total = 0;
    // Only listed challenges count; stars stored under other ids are left out.
    for (const Challenge& challenge : Challenges::All) total += profile.ChallengeStars(challenge.id);
    return total;
}

} // namespace quendari::Progression
