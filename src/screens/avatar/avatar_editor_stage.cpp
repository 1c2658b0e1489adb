// The editor's left side: who is being edited, their name and their figure.

#include "screens/avatar/avatar_editor.hpp"

#include "core/data/loc.hpp"
#include "core/player/menu_settings.hpp"
#include "screens/avatar/seat_badge.hpp"
#include "screens/avatar/turntable.hpp"

namespace quendari {
namespace {

// A tap hands over the text in the language then in use, not the pair, so the name is set as plain
// text.
constexpr LocText NamePresets[] = {{"ဖေဖေ", "Dad"},    {"မေမေ", "Mum"},    {"ကိုကြီး", "Brother"}, {"မမကြီး", "Sister"},
                                   {"ညီလေး", "Junior"}, {"ညီမလေး", "Missy"}, {"ဖိုးဖိုး", "Grandpa"}, {"ဖွားဖွား", "Grandma"}};

ui::TextField& PaperField() {
    return ui::Make<ui::TextField>()
        .Size(260, 48)
        .Padding(0, 12)
        .FontSize(18)
        .TextColour(Design::Ink)
        .SelectionColour(Design::GoldTint(0.45f))
        .Background(Design::Paper)
        .With(Design::Fibre)
        .Border(2, Design::GoldSoft)
        .Radius(4);
}

SafeButton& NameChip(std::string name, float height, Ui::Action onClick) {
    return Ui::BareButton(std::move(onClick))
        .Text(std::move(name))
        .FontSize(16)
        .TextColour(Design::TextOnDark)
        .Height(height)
        .NoShrink()
        .Padding(0, 16)
        .Margin(3, 4)
        .Radius(24)
        .Border(1, Design::Divider)
        .AddClass(AvatarEditor::NameChipClass)
        .With(Ui::Hover, Design::PanelRaised, Design::SlateHover);
}

} // namespace

// Refills _turntable, _nameField and _avatarNameLabel through the parts it builds. The frame
// callback and SetSeatName then work on these new elements.
ui::Element& AvatarEditor::StageColumn() {
    auto& badges = Ui::Row(ui::Align::Start).MarginTop(Fit(2, 12)).NoShrink();
    for (int seat = 0; seat < Seats; ++seat)
        if (_settings.seats[seat] != SeatKind::Off) badges.Add(SeatChoice(seat));

    // What the other rows leave of the height, kept between 190 and 620. A normal canvas 900 high
    // gives 900 - 440 = 460, one 1200 high stops at 620, and a compact one 480 high gets 190
    // instead of 150. Turntable may still make the figure smaller.
    const float side = Clamp(_shell.CanvasSize().y - Fit(330, 440), 190, 620);
    return Ui::Col()
        .Width(ui::Percent(42))
        .NoShrink()
        .MarginRight(Fit(20, 40))
        .AlignItems(ui::Align::Centre)
        .Add(Ui::Text(Loc::T("ကိုယ်ပိုင် ရုပ်ပုံ", "Your avatar"), Fit(22, 38), Design::Gold).Bold().Centre().NoShrink())
        .Add(badges, BuildNameRow(), QuickNames())
        .Add(Turntable(_preview, side, SeatColour(_avatarSeat)).StoreIn(_turntable))
        .Add(
            Ui::Text(Loc::T("ဆွဲ၍ လှည့်ကြည့်နိုင်သည်", "Drag to turn around"), Fit(13, 15), Design::TextFaint).Centre().NoShrink())
        .Add(LookButtons());
}

ui::Element& AvatarEditor::SeatChoice(int seat) {
    const bool edited = seat == _avatarSeat;
    // On a normal canvas the badges line up: 66 without a margin takes the same height as 54 with
    // 6 above and below.
    const float size = (edited ? 66 : 54) * Fit(0.82f, 1);
    auto& badge = SeatBadge(_settings, seat, size, false, [this, seat] { SwitchAvatarSeat(seat); });
    auto& name = Ui::Text(_settings.SeatName(seat), 14, edited ? Design::TextOnDark : Design::TextFaint);
    if (edited) {
        // SeatBadge's own leave handler turns the border GoldSoft, so the edited badge gets one
        // that ends on Gold and stays marked after the pointer has passed.
        badge.Border(3.5f, Design::Gold).OnPointerLeave([&badge] { badge.BorderColour(Design::Gold); });
        // SetSeatName writes to this label without a rebuild. Opening and switching refuse a seat
        // that is off, so the edited seat has a badge and the handle gets filled.
        _avatarNameLabel = name;
    }
    return Ui::Col()
        .AlignItems(ui::Align::Centre)
        .MarginX(10)
        .Add(badge.MarginY(edited ? 0 : 6), name.MarginTop(Fit(0, 4)));
}

ui::Element& AvatarEditor::BuildNameRow() {
    // The text goes in before OnChange is attached, so filling the field during a rebuild is not
    // taken for typing. The field holds the custom name, while the label by the badge shows
    // SeatName.
    _nameField = PaperField()
                     .MaxLength(MaxNameLength)
                     .Text(_settings.identities.CustomName(_avatarSeat))
                     .OnChange([this](const std::string& typed) { SetSeatName(typed, false); });
    const auto forget = [this] { SetSeatName("", true); };
    return Ui::Row()
        .MarginTop(Fit(4, 12))
        .MaxWidth(ui::Percent(100))
        .NoShrink()
        .Add(Ui::Text(Loc::T("နာမည်", "Name"), 16, Design::TextMuted).MarginRight(12).NoShrink(), *_nameField)
        .Add(AvatarButton(Loc::T("မူလ", "Default"), Tone::Secondary, 96, IconKind::None, forget).MarginLeft(8));
}

/// Every name shows, on as many lines as it takes; the figure below gives up the height.
ui::Element& AvatarEditor::QuickNames() {
    ui::Element& chips = Ui::Row().FlexWrap().JustifyContent(ui::Justify::Centre).MaxWidth(740).MarginTop(Fit(4, 8));
    for (const LocText& preset : NamePresets) {
        const std::string name = Loc::T(preset);
        // The handler keeps its own copy of the name, since the loop's string is gone by the time
        // the chip is pressed.
        chips.Add(NameChip(name, Fit(44, 42), [this, name] { SetSeatName(name, true); }));
    }
    return chips.NoShrink();
}

// Both buttons replace the whole look of the edited seat and leave its name alone. They skip the
// comparison that Choose makes, so each press redraws.
ui::Element& AvatarEditor::LookButtons() {
    const auto surprise = [this] { ChangeAvatar(AvatarLook::Random(_surprises)); };
    const auto reset = [this] { ChangeAvatar(AvatarLook::Default(_avatarSeat)); };
    return Ui::Row()
        .Name("look-buttons")
        .MarginTop(Fit(4, 12))
        .NoShrink()
        .Add(AvatarButton(Loc::T("ကံစမ်း ပြောင်းမည်", "Surprise me"), Tone::Secondary, 240, IconKind::Dice, surprise))
        .Add(AvatarButton(Loc::T("မူလ ပုံစံ", "Reset"), Tone::Secondary, 180, IconKind::Refresh, reset));
}

} // namespace quendari
