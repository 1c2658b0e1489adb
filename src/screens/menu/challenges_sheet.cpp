/*
 * Fills a scrolling modal sheet with one card for each entry of Challenges::All, numbered from 1.
 * ShowChallenges loads the profile, builds the cards from it and then opens the sheet, so stars
 * and locks show the state at that moment. An open card carries a button that emits
 * challengePicked; a locked card has a note in its place, which leaves nothing on it to press.
 */
#include "screens/menu/challenges_sheet.hpp"

#include "base/text.hpp"
#include "core/data/loc.hpp"
#include "core/player/profile_store.hpp"
#include "core/player/progression.hpp"
#include "core/rules/challenges.hpp"
#include "screens/menu/challenge_views.hpp"
#include "screens/menu/menu_parts.hpp"

namespace quendari {
namespace {

// Shared by the play button, as its least width, and by the note that replaces it, so the
// descriptions of open and locked cards keep the same room.
constexpr float ActionWidth = 136;

ui::Element& Description(const Challenge& challenge, bool open) {
    const std::string goal =
        Cat(challenge.Goal(1), "   (", StarThreshold(challenge, 2), "   ", StarThreshold(challenge, 3), ")");
    return Ui::Grow(Ui::Col())
        .Add(Ui::Text(challenge.Title(), 18, open ? Design::TextOnDark : Design::TextMuted).Bold())
        .Add(Ui::Text(goal, 14, open ? Design::GoldBright : Design::TextFaint).Wrap())
        .Add(Ui::Text(ChallengeSetup(challenge), 12, Design::TextFaint).Wrap());
}

ui::Element& NumberBadge(int number, bool open) {
    ui::Element& badge = LevelBadge(number, 40);
    // The number is recoloured through Child(0), so LevelBadge has to keep its label as the first
    // child.
    if (!open) badge.Background(Design::Slate).Child(0).TextColour(Design::TextOnDark);
    return badge;
}

ui::Element& LockedNote() {
    return Ui::Text(Loc::T("ရှေ့ပွဲ အောင်မှ", "Pass the previous one"), 12, Design::TextFaint)
        .Wrap()
        .Centre()
        .Width(ActionWidth);
}

} // namespace

void ChallengesSheet::ShowChallenges(bool gameSaved) {
    const Profile& profile = _profiles.LoadProfile();
    const std::string note =
        gameSaved ? Loc::T("စိန်ခေါ်ပွဲ စလျှင် သိမ်းထားသော ပွဲ ပျက်မည်", "Starting a challenge replaces the saved game")
                  : Loc::T("ကြယ် တစ်ပွင့် ရလျှင် နောက်ပွဲ ပွင့်သည်", "One star unlocks the next challenge");
    ui::Element& list = Ui::Col().Padding(0, 24, 16, 24);
    for (int index = 0; index < Count(Challenges::All); ++index) list.Add(ChallengeCard(profile, index));

    ui::Element& card = _shell.BeginSheet(_sheet, 980, Design::Gold, true);
    _shell.ModalHeader(card, IconKind::Flag, Loc::T("စိန်ခေါ်ပွဲများ", "Challenges"), Cat(StarTally(profile), Bullet, note),
                       [this] { CloseChallenges(); });
    _shell.ModalScroll(card).Add(list);
}

ui::Element& ChallengesSheet::ChallengeCard(const Profile& profile, int index) {
    const Challenge& challenge = Challenges::All[index];
    // Being open and having stars are separate facts: the first picks button or note and the
    // opacity, the second picks the button's wording and the border.
    const bool open = Progression::ChallengeOpen(profile, index);
    const int stars = profile.ChallengeStars(challenge.id);
    ui::Element& card = Ui::Card()
                            .Name(std::string(challenge.id))
                            .Row()
                            .AlignItems(ui::Align::Centre)
                            .MarginBottom(8)
                            .Padding(8, 12)
                            .Opacity(open ? 1 : 0.5f)
                            .Add(NumberBadge(index + 1, open).MarginRight(12))
                            .Add(Description(challenge, open), StarRow(stars, _shell.Compact() ? 20 : 24).MarginX(12))
                            .Add(open ? PlayButton(challenge, stars > 0) : LockedNote());
    return stars > 0 ? card.Border(1, Design::GoldSoft) : card;
}

ui::Element& ChallengesSheet::PlayButton(const Challenge& challenge, bool passed) {
    // The handler keeps a reference to the challenge, not a copy, so the challenge must outlive
    // the button; ChallengeCard passes an entry of Challenges::All. It emits the signal and does
    // nothing else, so closing the sheet is up to the listener.
    return Ui::Button(
               passed ? Loc::T("ထပ်ကစား", "Replay") : Loc::T("ကစားမည်", "Play"),
               [this, &challenge] { challengePicked.Emit(challenge); }, passed ? Tone::Secondary : Tone::Primary, 48,
               IconKind::Play, 14)
        .MinWidth(ActionWidth);
}

} // namespace quendari
