/*
 * Turns experience points into the views that show them: a clickable chip, a larger header with a
 * hint about what comes next, and a block for what one game earned. The first two derive level,
 * title and progress from the profile's total, while the last reads an XpGain that already holds
 * the levels before and after.
 */
#include "screens/menu/level_views.hpp"

#include "art/kit/motion.hpp"
#include "base/text.hpp"
#include "core/data/loc.hpp"
#include "core/player/progression.hpp"
#include "screens/menu/menu_parts.hpp"

namespace quendari {
namespace {

using namespace Progression;

std::string ListOf(const std::vector<std::string>& names) {
    return Join(names, Loc::T("၊ ", ", "));
}

// At level 4 this looks up what level 5 unlocks. The top level has to be caught first, as no level
// follows it, and a next level without unlocks gets a general hint so the line is never blank.
std::string NextLevelHint(int level) {
    if (level == MaxLevel)
        return Loc::T("အဆင့် အားလုံး ပြီးပြီ — ပစ္စည်း အားလုံး ပွင့်ပြီ", "Every level reached — everything is unlocked");
    const std::vector<std::string> unlocks = UnlocksAt(level + 1);
    if (unlocks.empty())
        return Loc::T("ပွဲ ပြီးတိုင်း အတွေ့အကြုံ ရသည် — နိုင်လျှင် ပိုရ", "Every finished game earns experience — more for a win");
    return Loc::Format("အဆင့် {0} တွင် ပွင့်မည် — {1}", "Unlocks at level {0} — {1}", Loc::Number(level + 1), ListOf(unlocks));
}

// The title is that of the level reached. Going from 3 to 5 in one game gives a single message
// with the title of level 5, and nothing about level 4.
SafeLabel& GainTitle(const XpGain& gain) {
    const std::string title = LevelTitle(gain.levelAfter);
    if (gain.levelBefore < gain.levelAfter)
        return Ui::Text(Loc::T("အဆင့် တက်ပြီ! — ", "Level up! — ") + title, 16, Design::GoldBright);
    return Ui::Text(Cat(LevelName(gain.levelAfter), Bullet, title), 16);
}

// New unlocks take the place of the breakdown, so the line shows one or the other. With no
// unlocks, each source of experience is listed with its amount.
SafeLabel& GainDetail(const XpGain& gain) {
    if (!gain.unlocks.empty())
        return Ui::Text(Loc::Format("အသစ် ပွင့်ပြီ — {0}  (မှတ်တမ်းတွင် ရွေးပါ)", "Unlocked — {0}  (pick it in Records)",
                                    ListOf(gain.unlocks)),
                        12);
    std::vector<std::string> lines;
    for (const auto& [label, amount] : gain.lines) lines.push_back(Cat(label, " ", Loc::Number(amount)));
    return Ui::Text(Join(lines, Bullet), 12, Design::TextMuted);
}

} // namespace

SafeButton& HomeProfileChip(const Profile& profile, Ui::Action onClick) {
    // The level is worked out from the points each time, so the badge, title and bar cannot
    // disagree.
    const int level = LevelOf(profile.xp);
    ui::Element& progress = Ui::Grow(Ui::Col())
                                .Add(Ui::Row().Add(Ui::Text(LevelTitle(level), 16).Bold().Grow(),
                                                   Ui::Text(XpText(profile.xp), 12, Design::TextFaint)))
                                .Add(Ui::Progress(LevelProgress(profile.xp), 6).MarginTop(4));
    return Ui::BareButton(std::move(onClick))
        .Tooltip(Loc::T("အဆင့်နှင့် စုဆောင်းမှု ကြည့်ရန်", "See your level and collection"))
        .Row()
        .AlignItems(ui::Align::Centre)
        .TextAlign(ui::Anchor::MiddleLeft)
        .Padding(8, 12)
        .Radius(Design::RadiusMd)
        .Border(1, Design::Divider)
        .With(Ui::Hover, Design::Well, Design::GoldTint(0.1f))
        .Add(LevelBadge(level, 44).MarginRight(12), progress.With(Motion::Inert));
}

ui::Element& ProfileHeader(const Profile& profile, bool compact) {
    const int level = LevelOf(profile.xp);
    ui::Element& title = Ui::Col()
                             .Grow()
                             .Add(Ui::Text(LevelName(level), 14, Design::TextMuted))
                             .Add(Ui::Text(LevelTitle(level), compact ? 18 : 22, Design::GoldBright).Bold());
    ui::Element& progress =
        Ui::Grow(Ui::Col())
            .Add(Ui::Row().Add(
                title, Ui::Text(Loc::T("အတွေ့အကြုံ  ", "Experience  ") + XpText(profile.xp), 14, Design::TextMuted)))
            .Add(Ui::Progress(LevelProgress(profile.xp), 10).MarginTop(8))
            .Add(Ui::Text(NextLevelHint(level), 12, Design::TextFaint).Wrap().MarginTop(4));
    return Ui::Card()
        .Row()
        .AlignItems(ui::Align::Centre)
        .MarginBottom(12)
        .Padding(12, 16)
        .Add(LevelBadge(level, compact ? 56 : 72).MarginRight(16), progress);
}

ui::Element& XpBlock(const XpGain& gain) {
    // The figure on the right is what this game earned, while the bar stands for the total after
    // it. Following a level-up the bar therefore belongs to the new level, the same one the badge
    // shows.
    SafeLabel& total = Ui::Text(Loc::T("အတွေ့အကြုံ +", "Experience +") + Loc::Number(gain.total), 16, Design::Gold).Bold();
    ui::Element& progress = Ui::Grow(Ui::Col())
                                .Add(Ui::Row().Add(GainTitle(gain).Bold().Grow(), total))
                                .Add(Ui::Progress(LevelProgress(gain.xpAfter), 8).MarginY(4))
                                .Add(GainDetail(gain).Wrap());
    // This is the same test as in GainTitle. Keep the two alike, or the panel and its title could
    // disagree about a level-up.
    return RewardPanel(gain.levelBefore < gain.levelAfter)
        .Add(LevelBadge(gain.levelAfter, 52).MarginRight(12), progress);
}

} // namespace quendari
