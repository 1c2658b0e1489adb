/*
 * Draws a panel into its own texture, and enters it in the screen's list of panels so that the
 * screen lays it out and finds pointer targets in it.
 */
#include "engine/ui/offscreen_panel.hpp"

#include "engine/ui/screen_panel.hpp"

#include <limits>

namespace quendari::ui {

OffscreenPanel::OffscreenPanel(ScreenPanel& screen, const OffscreenOptions& options)
    : Panel(screen), _target(options.width, options.height, {.texture = options.texture}), _clear(options.clear) {
    SetMetrics({static_cast<float>(options.width), static_cast<float>(options.height)}, options.scale);
    screen._panels.push_back(this);
}

OffscreenPanel::~OffscreenPanel() {
    // The list holds plain pointers, so this one must go before the panel does.
    std::erase(Screen()._panels, this);
}

Vec2 OffscreenPanel::FromScreen(Vec2 pixel) const {
    constexpr float Nowhere = std::numeric_limits<float>::quiet_NaN();
    // The mapping yields texels; at a scale of 2, texel (200, 100) is the point (100, 50).
    return _mapping ? _mapping(pixel) / Scale() : Vec2{Nowhere, Nowhere};
}

bool OffscreenPanel::Render(gfx::Canvas& canvas) {
    if (!NeedsDraw()) return false;
    DrawTree(canvas, _target, _clear);
    return true;
}

gfx::Image OffscreenPanel::ReadBack(gfx::Canvas& canvas) {
    Render(canvas);
    return _target.ReadBack();
}

} // namespace quendari::ui
