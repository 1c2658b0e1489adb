/*
 * Draws a seat's portrait on a disc of the seat's colour and adds hover and click handling only
 * when it is given an action.
 */
#include "screens/avatar/seat_badge.hpp"

#include "art/models/portrait.hpp"
#include "core/player/menu_settings.hpp"

namespace quendari {

ui::Element& SeatBadge(const MenuSettings& settings, int seat, float size, bool dim, Ui::Action onClick) {
    auto& badge =
        ui::Make().AddClass("seat-badge").Size(size).NoShrink().Radius(size / 2).Clip().Opacity(dim ? 0.3f : 1);
    // The border is a twentieth of the size but at least 2: a badge of 66 gets 3.3, one of 30 gets
    // 2 rather than 1.5.
    badge.Background(SeatColour(seat)).Border(std::max(0.05f * size, 2.0f), Design::GoldSoft);
    SetPortrait(badge, settings.identities.SeatLook(seat), SeatColour(seat));
    if (!onClick) return badge;

    return badge.Transition(Design::MotionFast, ui::Animated::Scale | ui::Animated::BorderColour)
        .OnClick(std::move(onClick))
        .OnPointerEnter([&badge] { badge.Scale(1.07f).BorderColour(Design::Gold); })
        .OnPointerLeave([&badge] { badge.Scale(1).BorderColour(Design::GoldSoft); });
}

} // namespace quendari
