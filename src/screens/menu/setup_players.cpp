/*
 * Builds the setup step that decides who sits in each seat and how well the bots play. A card
 * shows its seat's badge, name and kind, and the kind picker writes to the seats in the settings
 * and redraws the menu, so the effects on other cards and on the bot level row show up in the next
 * build. The avatar editor is reached through the menu's hooks.
 */
#include "core/data/loc.hpp"
#include "screens/avatar/seat_badge.hpp"
#include "screens/menu/menu_parts.hpp"
#include "screens/menu/setup_steps.hpp"

#include <algorithm>

namespace quendari {
namespace {

// An empty seat gets a space instead of an empty string, so its card still has a line of text
// here. The style is looked up by seat, so a bot's style depends on where it sits.
std::string SeatNote(SeatKind kind, int seat) {
    if (kind == SeatKind::Off) return " ";
    if (kind == SeatKind::Human) return Loc::T("လူ ကစားသမား", "Human player");
    return Loc::T("စရိုက် — ", "Style — ") + StyleName(SeatStyles[seat]);
}

ui::Element& KindPicker(const MenuContext& menu, int seat) {
    const SeatKind kind = menu.settings.seats[seat];
    // An occupied seat may not be emptied when that would leave too few players. With 2 seats
    // taken, both are needed and Off is passed to the picker as the barred option; with 3 taken,
    // -1 is passed, which matches no option.
    const bool needed = kind != SeatKind::Off && menu.settings.ActiveSeats() <= MinPlayers;
    // The picked index is cast straight to SeatKind, so the labels below must stay in the order of
    // the enumerators: human, bot, off.
    const auto pick = menu.Changing(
        [seat](MenuSettings& settings, int index) { settings.seats[seat] = static_cast<SeatKind>(index); });
    return Ui::Segmented({Loc::T("လူ", "Human"), "Bot", Loc::T("မပါ", "Off")}, static_cast<int>(kind), pick,
                         menu.Fit(48, 56), menu.Fit(14, 16), needed ? static_cast<int>(SeatKind::Off) : -1,
                         menu.Narrow() ? std::vector<IconKind>{}
                                       : std::vector{IconKind::Person, IconKind::Bot, IconKind::Close});
}

ui::Element& SeatCard(const MenuContext& menu, int seat) {
    const SeatKind kind = menu.settings.seats[seat];
    const bool off = kind == SeatKind::Off;
    // Holds the hooks by reference and looks up editSeat at the click, so a hook that is set after
    // the page was built is still the one called.
    const Ui::Action edit = [&hooks = menu.hooks, seat] { hooks.editSeat(seat); };
    SafeLabel& name = off ? Ui::Text(Loc::T("မပါ", "Empty"), menu.Fit(16, 22), Design::TextFaint)
                          : Ui::Text(menu.settings.SeatName(seat), menu.Fit(16, 22)).Bold();
    // The button is built for an empty seat too, but disabled and faded, so the card keeps its
    // height. The badge gets no action in that case.
    SafeButton& editButton =
        Ui::Button(Loc::T("ရုပ်ပုံ / နာမည် ပြင်", "Edit look / name"), edit, Tone::Ghost, 48, IconKind::Edit, 14);

    ui::Element& column = Ui::Col()
                              .Padding(menu.Fit(8, 16), menu.Fit(8, 12))
                              .Add(SeatBadge(menu.settings, seat, menu.Fit(60, 132), off, off ? nullptr : edit)
                                       .AlignSelf(ui::Align::Centre))
                              .Add(name.Centre().Ellipsis().MarginTop(menu.Fit(4, 8)))
                              .Add(Ui::Text(SeatNote(kind, seat), menu.Fit(12, 14), Design::TextMuted).Centre())
                              .Add(KindPicker(menu, seat).MarginTop(menu.Fit(8, 12)))
                              .Add(editButton.MarginTop(8).Padding(0, 8).Enabled(!off).Opacity(off ? 0.25f : 1));
    return Ui::Grow(Ui::Card())
        .Name("seat-" + std::to_string(seat))
        .Clip()
        .Add(ui::Make().Height(5).Background(off ? Design::Divider : SeatColour(seat)), column);
}

ui::Element& BotLevelRow(const MenuContext& menu) {
    static constexpr std::array Levels{BotLevel::Easy, BotLevel::Normal, BotLevel::Hard};
    const SeatLayout& seats = menu.settings.seats;
    // Without a bot the level has no effect, so the picker is disabled and dimmed. It stays in
    // place, so the page does not jump when a bot is added.
    const bool anyBot = std::find(seats.begin(), seats.end(), SeatKind::Bot) != seats.end();
    // Turns the level into an index by its distance from Easy, which relies on the enumerators
    // being consecutive and in the order of Levels: Hard is 2 above Easy and selects the third
    // option. The clamp keeps the index within the three options.
    const int selected = Clamp(static_cast<int>(menu.settings.MenuBotLevel()) - static_cast<int>(Levels[0]), 0, 2);
    const auto pick = menu.Changing([](MenuSettings& settings, int index) { settings.SetBotLevel(Levels[index]); });
    ui::Element& picker =
        Ui::Segmented({BotLevelName(Levels[0]), BotLevelName(Levels[1]), BotLevelName(Levels[2])}, selected, pick, 52);

    return Ui::Row()
        .FlexWrap()
        .MarginTop(menu.Fit(12, 24))
        .Add(MakeIcon(IconKind::Bot, 24, Design::Gold).MarginRight(8))
        .Add(Ui::Col()
                 .Grow()
                 .Basis(280)
                 .MarginY(4)
                 .Add(Ui::Text(Loc::T("Bot အဆင့်", "Bot level"), 18, Design::Gold).Bold())
                 .Add(Ui::Text(Loc::T("bot အားလုံး အတွက် — ခက်လေ ဝယ်/ဆောက် ပိုတော်လေ",
                                      "For every bot — harder bots buy and build smarter"),
                               12, Design::TextFaint)
                          .Wrap()))
        .Add(picker.Width(menu.Fit(340, 420)).Enabled(anyBot).Opacity(anyBot ? 1 : 0.4f));
}

} // namespace

void BuildStepPlayers(ui::Element& body, const MenuContext& menu) {
    ui::Element& cards = Ui::Row(ui::Align::Stretch).FlexWrap().Gap(menu.Fit(8, 12));
    // The cards grow to fill their line. At a basis of 40 percent two of them take 80, and a third
    // would need 120, so it wraps and the cards stand in pairs. At a basis of 0 they share one
    // line equally. The limit is 1000 on a small canvas and 1400 otherwise.
    const bool twoByTwo = menu.shell.CanvasSize().x < menu.Fit(1000, 1400);
    for (int seat = 0; seat < Seats; ++seat) cards.Add(SeatCard(menu, seat).Basis(ui::Percent(twoByTwo ? 40 : 0)));
    body.Add(
        Ui::SectionHeader(IconKind::Person, Loc::T("ဘယ်သူတွေ ကစားမလဲ", "Who is playing?"),
                          Loc::T("အနည်းဆုံး ၂ ဦး — ဖုန်းတစ်လုံးတည်း လက်ဆင့်ကမ်း ကစားနိုင်သည်", "At least 2 — pass one phone around")),
        cards, BotLevelRow(menu));
}

} // namespace quendari
