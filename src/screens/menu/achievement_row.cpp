/*
 * Builds the card of one achievement, with a medal beside its title and condition. The unlocked
 * flag picks the colours throughout, so a locked card has the same layout in dimmer tones, while
 * the achievement's id picks the symbol on the medal.
 */
#include "screens/menu/achievement_row.hpp"

#include "core/data/loc.hpp"
#include "core/player/achievements.hpp"

namespace quendari {
namespace {

IconKind AchievementIcon(std::string_view id) {
    constexpr std::pair<std::string_view, IconKind> Icons[]{
        {"first_game", IconKind::Flag}, {"first_win", IconKind::Trophy},   {"hard_win", IconKind::Bot},
        {"group", IconKind::Layers},    {"big_cities", IconKind::MapPin},  {"transport", IconKind::Trade},
        {"hotel", IconKind::Hotel},     {"builder", IconKind::House},      {"jackpot", IconKind::Coin},
        {"landlord", IconKind::Cash},   {"rich", IconKind::Crown},         {"clean", IconKind::Check},
        {"jailbird", IconKind::Jail},   {"last_standing", IconKind::Star}, {"veteran", IconKind::Medal},
    };
    for (const auto& [known, icon] : Icons)
        if (known == id) return icon;
    // Ids are compared exactly, and one without an entry in the table ends here. A new achievement
    // therefore still gets a medal, with a diamond on it until it is given an icon above.
    return IconKind::Diamond;
}

ui::Element& Medal(bool unlocked, float size, IconKind icon) {
    // The icon scales with the disc: a medal of size 42 holds an icon of about 23.5.
    return Ui::Disc(size, unlocked ? Design::Gold : Design::Slate)
        .With(Design::Gloss)
        .Border(2, unlocked ? Design::GoldDeep : Design::WoodEdge)
        .BorderColour(ui::Side::Top, unlocked ? Design::GoldBright : Design::Divider)
        .Add(MakeIcon(icon, 0.56f * size, unlocked ? Design::Ink : Design::TextFaint));
}

} // namespace

ui::Element& AchievementRow(const Achievement& achievement, bool unlocked, ui::Length width) {
    ui::Element& texts =
        Ui::Grow(Ui::Col())
            .MarginLeft(10)
            .Add(Ui::Text(Loc::T(achievement.title), 16, unlocked ? Design::TextOnDark : Design::TextMuted, unlocked))
            .Add(Ui::Text(Loc::T(achievement.text), 12, unlocked ? Design::TextMuted : Design::TextFaint).Wrap());
    // The height is a minimum and not fixed, so the card can grow when a long condition wraps.
    return Ui::Row()
        .Width(width)
        .MinHeight(62)
        .Margin(0, 8, 8, 0)
        .Padding(6, 10)
        .Radius(Design::RadiusMd)
        .Border(1, unlocked ? Design::GoldSoft : Design::Divider)
        .Background(unlocked ? Design::GoldTint(0.1f) : Design::PanelRaised)
        .Add(Medal(unlocked, 42, AchievementIcon(achievement.id)), texts);
}

} // namespace quendari
