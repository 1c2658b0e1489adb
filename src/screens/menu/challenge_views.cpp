/*
 * Turns challenges, their results and the star totals into short texts and small interface blocks.
 * ChallengeBlock draws on the text helpers and the star row to make the panel for a finished
 * challenge. Earned stars are counted from 0, but a star to aim for is numbered from 1, and
 * NextStar leads from the one to the other.
 */
#include "screens/menu/challenge_views.hpp"

#include "base/text.hpp"
#include "core/data/game_data_provider.hpp"
#include "core/data/loc.hpp"
#include "core/player/result_recorder.hpp"
#include "core/player/rule_flags.hpp"
#include "core/rules/challenges.hpp"
#include "screens/menu/menu_parts.hpp"

#include <algorithm>

namespace quendari {
namespace {

std::string Stars(int count) {
    std::string stars;
    for (int i = 0; i < count; ++i) stars += "★";
    return stars;
}

// With no stars this gives 1, and with all of them it stays at Profile::MaxStars, so the result
// always names a star that exists.
int NextStar(int earned) {
    return std::min(earned + 1, Profile::MaxStars);
}

std::string ResultDetail(const ChallengeResult& result, bool won) {
    const Challenge& challenge = *result.challenge;
    std::vector<std::string> parts;
    if (challenge.mustWin && !won) parts.push_back(Loc::T("ဤပွဲတွင် အနိုင်ရမှ ကြယ် ရသည်", "Stars need a win in this challenge"));
    // The goal named is that of the next star, not of the one just earned: a result with 1 star
    // shows what star 2 needs.
    parts.push_back(challenge.Goal(NextStar(result.stars)));
    parts.push_back(Loc::T("ရခဲ့သည် ", "you got ") + challenge.Format(result.value));
    return Cat(Join(parts, Bullet), "   (", StarThreshold(challenge, 1), "   ", StarThreshold(challenge, 2), "   ",
               StarThreshold(challenge, 3), ")");
}

} // namespace

std::string ChallengeHeading(const Challenge& challenge) {
    return Loc::T("စိန်ခေါ်ပွဲ — ", "Challenge — ") + challenge.Title();
}

std::string ChallengeAnnouncement(const Challenge& challenge) {
    return Cat(ChallengeHeading(challenge), Bullet, challenge.Goal(1));
}

std::string ChallengeProgress(const Challenge& challenge, const GameEngine& engine) {
    const std::int64_t value = challenge.Measure(engine, ChallengePlayer);
    // Counts the thresholds that the value has reached; equality is enough. With thresholds 10, 20
    // and 30, a value of 20 meets two, so the line shows three star signs and the brief for star
    // 3. The signs stand for the star aimed at, not for those already held.
    const auto met = std::count_if(challenge.stars.begin(), challenge.stars.end(),
                                   [value](std::int64_t needed) { return value >= needed; });
    const int star = NextStar(static_cast<int>(met));
    return Cat(Stars(star), " ", challenge.Brief(star), Bullet, Loc::T("ယခု ", "now "), challenge.Format(value));
}

std::string ChallengeSetup(const Challenge& challenge) {
    std::vector<std::string> parts{
        GameDataProvider::Find(challenge.board).Name(),
        RulesTitle(challenge.rules),
        RoundsText(challenge.rounds),
        Loc::Format("bot {0} ကောင် ({1})", "{0} bots ({1})", Loc::Number(challenge.bots), BotLevelName(challenge.level)),
    };
    // Dealt cities and a changed starting cash are mentioned only when their value is above 0, so
    // an ordinary set-up stays short.
    if (challenge.deal > 0)
        parts.push_back(Loc::Format("မြို့ {0} မြို့စီ ခွဲပေး", "{0} cities dealt", Loc::Number(challenge.deal)));
    if (challenge.startCashPercent > 0)
        parts.push_back(Loc::Format("စတင်ငွေ {0}%", "{0}% starting cash", Loc::Number(challenge.startCashPercent)));
    return Join(parts, Bullet);
}

std::string StarThreshold(const Challenge& challenge, int star) {
    // `star` counts from 1 and the list from 0, so star 1 reads the first element; 0 is not a
    // valid argument.
    const std::int64_t needed = challenge.stars.at(star - 1);
    // In a challenge that must be won, a threshold of 0 or less asks for nothing beyond the win,
    // so it reads "win" instead of a number.
    return Cat(Stars(star), " ", challenge.mustWin && needed <= 0 ? Loc::T("အနိုင်", "win") : challenge.Format(needed));
}

std::string StarTally(const Profile& profile) {
    // The total covers every challenge in the list, locked or not, and so grows by itself when one
    // is added.
    return "★ " + OutOf(Progression::TotalStars(profile), Profile::MaxStars * Count(Challenges::All));
}

ui::Element& StarRow(int stars, float size) {
    ui::Element& row = Ui::Row().NoShrink().IgnorePointer().Gap(2);
    // The row has the same number of icons whatever was earned, with the missing stars drawn
    // faint, so its width does not change.
    for (int i = 0; i < Profile::MaxStars; ++i)
        row.Add(MakeIcon(IconKind::Star, size, i < stars ? Design::GoldBright : Design::TextFaint.WithAlpha(0.45f)));
    return row;
}

ui::Element& ChallengeBlock(const ChallengeResult& result, bool won) {
    // Stars decide whether the challenge was passed, not `won`: a game that was won without a star
    // still reads "Not yet".
    const bool passed = result.stars > 0;
    const std::string verdict =
        passed ? Loc::T("အောင်မြင်သည်!", "Passed!") : Loc::T("မအောင်မြင်သေး — ပြန်ကြိုးစားပါ", "Not yet — try again");
    ui::Element& texts = Ui::Grow(Ui::Col())
                             .Add(Ui::Text(Cat(ChallengeHeading(*result.challenge), Bullet, verdict), 16,
                                           passed ? Design::GoldBright : Design::TextOnDark)
                                      .Bold()
                                      .Wrap())
                             .Add(Ui::Text(ResultDetail(result, won), 12, Design::TextMuted).Wrap());
    // `unlocked` is empty when the result opened no further challenge, and must be tested before
    // its title is read.
    if (result.unlocked)
        texts.Add(
            Ui::Text(Loc::T("နောက်ပွဲ ပွင့်ပြီ — ", "Next challenge unlocked — ") + result.unlocked->Title(), 12).Wrap());
    return RewardPanel(passed).Add(
        MakeIcon(IconKind::Flag, 30, passed ? Design::Gold : Design::TextFaint).MarginRight(12), texts,
        StarRow(result.stars, 30).MarginLeft(12));
}

} // namespace quendari
