/*
 * Shows the player's records in a sheet made from the stored profile: the level header, the
 * figures, the collection, the achievements and, before the first counted game, a note. Build lays
 * out the body and then puts it into a new sheet's scroller. A choice in the collection comes back
 * through CosmeticsChanged, which tells the store and builds the sheet again without its entrance
 * and at the same scroll position.
 */
#include "screens/menu/records_sheet.hpp"

#include "core/data/loc.hpp"
#include "core/player/achievements.hpp"
#include "core/player/profile_store.hpp"
#include "screens/menu/achievement_row.hpp"
#include "screens/menu/collection.hpp"
#include "screens/menu/level_views.hpp"
#include "screens/menu/menu_parts.hpp"

namespace quendari {
namespace {

constexpr float SheetWidth = 1040;

// Tiles appear in the order of the addTile calls and wrap when a line is full. In a room of 710,
// four tiles at the minimum width take 4 * 140 + 3 * 8 = 584, and a fifth would need 732, so it
// starts a new line.
ui::Element& StatTiles(const Profile& profile, bool compact) {
    ui::Element& row = Ui::Row(ui::Align::Stretch).FlexWrap().Gap(8).MarginBottom(16);
    const auto addTile = [&row, compact](IconKind icon, std::string value, LocText label) {
        // As wide as its figure at least, so that a long total moves to the next line rather than being cut.
        row.Add(Ui::Card()
                    .Grow()
                    .MinWidth(140)
                    .Padding(8, 12)
                    .Add(Ui::Row().Add(MakeIcon(icon, 18, Design::GoldSoft).MarginRight(6),
                                       Ui::Text(Loc::T(label), 12, Design::TextMuted)))
                    .Add(Ui::Text(std::move(value), compact ? 18 : 22).Bold().Ellipsis()));
    };
    addTile(IconKind::Dice, Loc::Number(profile.games), {"ကစားခဲ့သော ပွဲ", "Games played"});
    addTile(IconKind::Crown, Loc::Number(profile.wins), {"အနိုင်ရ", "Wins"});
    addTile(IconKind::Percent, Loc::Number(profile.WinRate()) + "%", {"နိုင်နှုန်း", "Win rate"});
    addTile(IconKind::Chart, Loc::MoneyShort(profile.bestWorth), {"အမြင့်ဆုံး တန်ဖိုး", "Best net worth"});
    addTile(IconKind::Cash, Loc::MoneyShort(profile.totalRent), {"စုစုပေါင်း လခ", "Rent collected"});
    addTile(IconKind::Coin, Loc::MoneyShort(profile.biggestRent), {"အကြီးဆုံး လခ", "Biggest rent"});
    return row;
}

ui::Element& AchievementsHeading(const Profile& profile) {
    // With 3 of 15 unlocked, the heading reads 3/15 and the bar stands at 0.2. The cast to float
    // below keeps the division from dropping the fraction.
    const int unlocked = UnlockedCount(profile);
    return Ui::Row()
        .MarginBottom(12)
        .Add(MakeIcon(IconKind::Medal, 22, Design::Gold).MarginRight(8))
        .Add(Ui::Text(Loc::T("ဆုတံဆိပ်", "Achievements"), 18, Design::Gold).Bold())
        .Add(Ui::Text(OutOf(unlocked, Count(Achievements)), 16, Design::TextMuted).MarginX(12))
        .Add(Ui::Grow(Ui::Progress(static_cast<float>(unlocked) / Achievements.size())));
}

// Works out a fixed width for each row from the canvas. A canvas of 1200 is held to the sheet's
// 1040, which leaves 982 and so three columns of floor(327.3) - 8 = 319. A canvas of 800 leaves
// 710 and gives two columns of 347. Rounding down keeps the last column from wrapping, and the
// negative right margin makes up for the 8 left after it.
ui::Element& AchievementGrid(const Profile& profile, float canvasWidth) {
    constexpr float Margins = 48 + 10; // The body's padding and the scroller.
    const float room = std::min(canvasWidth - 32, SheetWidth) - Margins;
    const float width = std::floor(room / (room >= 900 ? 3 : 2)) - 8;
    ui::Element& grid = Ui::Row(ui::Align::Stretch).FlexWrap().MarginRight(-8);
    for (const Achievement& achievement : Achievements)
        grid.Add(AchievementRow(achievement, profile.HasUnlocked(achievement.id), width));
    return grid;
}

SafeLabel& NoGamesNote() {
    const LocText note{"ပွဲ တစ်ပွဲ ကစားပြီးလျှင် မှတ်တမ်း စတင်မည်။ (bot ချည်း ကြည့်ရှုသော ပွဲ မပါ)",
                       "Your records start after your first finished game. (Bot-only games do not count.)"};
    return Ui::Text(Loc::T(note), 14, Design::TextFaint).Wrap().MarginTop(8);
}

} // namespace

void RecordsSheet::Build(bool animate) {
    Profile& profile = _profiles.LoadProfile();
    ui::Element& body = Ui::Col()
                            .Padding(0, 24, 16, 24)
                            .Add(ProfileHeader(profile, _shell.Compact()), StatTiles(profile, _shell.Compact()))
                            .Add(BuildCollection(profile, [this] { CosmeticsChanged(); }))
                            .Add(AchievementsHeading(profile), AchievementGrid(profile, _shell.CanvasSize().x));
    // The profile counts finished games, so the note goes away by itself at the first build after
    // one has been recorded.
    if (profile.games == 0) body.Add(NoGamesNote());

    ui::Element& card = _shell.BeginSheet(_sheet, SheetWidth, Design::Gold, animate);
    _shell.ModalHeader(card, IconKind::Trophy, Loc::T("မှတ်တမ်း", "Records"),
                       Loc::T("ဤဖုန်းပေါ်တွင် ကစားခဲ့သမျှ ပွဲများ", "Every game played on this device"),
                       [this] { CloseRecords(); });
    _scroll = _shell.ModalScroll(card).Add(body);
}

// The offset is read first because Build replaces the scroller that _scroll points to. The store
// is told before the build, so that the new sheet is drawn from the profile as the store then has
// it. Needs a sheet that has been built, which holds for its caller, a handler inside that sheet.
void RecordsSheet::CosmeticsChanged() {
    const float offset = _scroll->Offset();
    _profiles.CosmeticsChanged();
    Build(false);
    _scroll->ScrollTo(offset);
}

} // namespace quendari
