/*
 * Runs a screen's frame: input goes to the pointers or the focus, and Update then settles layout,
 * timers and hovering for the screen and its off-screen panels, which share them.
 */
#include "engine/ui/screen_panel.hpp"

#include <algorithm>

namespace quendari::ui {

TimerQueue& Panel::Timers() const {
    return _screen._timers;
}

PointerRouter& Panel::Pointers() const {
    return _screen._pointers;
}

KeyboardFocus& Panel::Focus() const {
    return _screen._focus;
}

ScreenPanel::ScreenPanel(int pixelWidth, int pixelHeight, platform::Keyboard* keyboard)
    : Panel(*this), _focus(keyboard) {
    Resize(pixelWidth, pixelHeight);
}

ScreenPanel::~ScreenPanel() {
    // The base destructor would close the tree too late, when the timers, pointers and focus are
    // already destroyed.
    Close();
    _pointers.Forget();
    _focus.Clear();
    FreeLooseElements();
    assert(_panels.size() == 1 && "an off-screen panel outlives its screen");
}

void ScreenPanel::Resize(int pixelWidth, int pixelHeight) {
    // At least one pixel each way, which keeps the scale above zero.
    const Vec2 pixels{static_cast<float>(std::max(1, pixelWidth)), static_cast<float>(std::max(1, pixelHeight))};
    // The geometric mean of both ratios: for a reference of 1000 by 1000, a screen of 4000 by 1000
    // has a scale of 2.
    SetMetrics(pixels, std::sqrt(pixels.x / _reference.x * (pixels.y / _reference.y)));
}

void ScreenPanel::SetReference(Vec2 reference) {
    assert(reference.x > 0 && reference.y > 0);
    _reference = reference;
    Resize(RoundToInt(PixelSize().x), RoundToInt(PixelSize().y));
}

bool ScreenPanel::Handle(const platform::Event& event) {
    if (const auto* pointer = std::get_if<platform::PointerEvent>(&event)) return _pointers.Handle(*pointer);
    if (const auto* wheel = std::get_if<platform::WheelEvent>(&event)) return _pointers.Handle(*wheel);
    return _focus.Handle(event);
}

void ScreenPanel::Update(double elapsedSeconds) {
    // Timers and their handlers should find current boxes; the second layout takes up what they
    // and the pointer and focus handlers changed.
    LayoutAll();
    _timers.Tick(elapsedSeconds);
    _pointers.Refresh();
    _focus.Refresh();
    LayoutAll();
    // Comes last, when the handlers called above have returned and no longer use such an element.
    FreeLooseElements();
}

void ScreenPanel::LayoutAll() {
    // By index: a Geometry handler may open an off-screen panel.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0; i < _panels.size(); ++i) _panels[i]->Layout();
}

void ScreenPanel::Draw(gfx::Canvas& canvas, gfx::Surface& surface, std::optional<Colour> clear) {
    DrawTree(canvas, surface, clear);
}

} // namespace quendari::ui
