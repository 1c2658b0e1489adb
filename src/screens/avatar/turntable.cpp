/*
 * Shows the preview's texture and turns the figure by dragging. The figure fills a square box, and
 * the box sits in a pool that takes the free height and resizes the box whenever its own geometry
 * changes. The drag handlers only pass angles to the preview, so a turn shows once the preview is
 * drawn and the element repainted.
 */
#include "screens/avatar/turntable.hpp"

#include "art/kit/ornament.hpp"
#include "art/kit/ui.hpp"
#include "art/models/avatar_preview.hpp"

#include <algorithm>

namespace quendari {
namespace {

constexpr int PreviewPixels = 768;
/// Negative, so that the figure's front follows the pointer.
constexpr float DegreesPerUnit = -0.6f;

ui::Element& Glow(Colour colour) {
    // One white texture serves every glow, and the tint gives each its colour.
    static const gfx::TexturePtr glow = Ornament::Glow(256, Colour::White);
    return ui::Make().IgnorePointer().Image(glow).Tint(colour);
}

void SpinByDragging(ui::Element& figure, AvatarPreview& preview) {
    // Shared by the press and move handlers, which both outlive this call.
    const auto lastX = std::make_shared<float>();
    figure.OnPointerDown([&figure, lastX](ui::Event& press) {
        *lastX = press.position.x;
        figure.CapturePointer(press.pointerId);
    });
    figure.On(ui::EventType::PointerMove, [&figure, &preview, lastX](ui::Event& move) {
        if (!figure.HasPointer(move.pointerId)) return;
        // The exchange yields the previous x and stores the new one: a move from 100 to 110 is 10
        // units, so -6 degrees.
        preview.SpinPreview(DegreesPerUnit * (move.position.x - std::exchange(*lastX, move.position.x)));
    });
    figure.On(ui::EventType::CaptureLost, [&preview] { preview.ResetSpin(); });
}

} // namespace

ui::Element& Turntable(AvatarPreview& preview, float side, Colour seat) {
    auto& figure = ui::Make().Name("avatar-preview").Fill().Image(preview.PreviewTexture(PreviewPixels));
    auto& box = ui::Make().Size(side).NoShrink().IgnorePointer();
    box.Add(Glow(Colour::Black.WithAlpha(0.7f)).Place(22, 80, 56, 16), Glow(seat.WithAlpha(0.22f)).Place(10, 8, 80, 80),
            figure.With(SpinByDragging, preview));
    auto& pool = Ui::Grow(ui::Make()).AlignSelf(ui::Align::Stretch).CentreChildren();
    // The pool's height is what the column leaves, whatever the box's size, so this settles in one pass.
    pool.OnGeometry([&pool, &box, side] {
        const Vec2 room = pool.Bounds().Size();
        // With a side of 460 and a room of 400 by 380, the box becomes 380 square.
        box.Size(std::min({side, room.x, room.y}));
    });
    return pool.Add(Glow(Design::BackdropGlow).Fill(), box);
}

} // namespace quendari
