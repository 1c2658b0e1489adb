/*
 * Runs one gesture at a time as a small state machine and sends its steps to the camera. A press
 * makes it Pending, movement past a threshold makes it Drag, and a second finger makes it Pinch at
 * once. Steps are measured from the last stored pointer, spread and centroid, so a change of
 * fingers has to store them anew. Touch and mouse both finish in End, which keeps the click after
 * a gesture from counting as a tap; Forget drops a gesture without that.
 */
#include "art/stage/orbit_input.hpp"

#include "art/stage/stage_camera.hpp"

#include <algorithm>

namespace quendari {
namespace {

using platform::PointerButton;
using platform::PointerPhase;

/// A press becomes a drag after this many pixels, or this share of the screen's height if that is more.
constexpr float DragPixels = 8;
constexpr float DragShare = 0.012f;
constexpr double ClickSuppressionSeconds = 0.25;
constexpr float ZoomPerNotch = 0.88f;

constexpr unsigned Bit(PointerButton button) {
    return 1u << static_cast<unsigned>(button);
}

} // namespace

void OrbitInput::Handle(const platform::Event& event, Vec2 screen) {
    if (!orbitEnabled) return Forget();
    _screen = screen;
    if (const auto* pointer = std::get_if<platform::PointerEvent>(&event)) {
        const Vec2 at{pointer->x, pointer->y};
        if (pointer->IsTouch())
            HandleTouch(*pointer, at);
        else if (_fingers.empty())
            HandleMouse(*pointer, at);
    } else if (const auto* wheel = std::get_if<platform::WheelEvent>(&event)) {
        // As a power, notches add up and undo each other: a deltaY of -1 scales the zoom by 0.88,
        // and 1 scales it by 1 / 0.88, about 1.14.
        if (Accepts({wheel->x, wheel->y})) _camera.Zoom(std::pow(ZoomPerNotch, -wheel->deltaY));
    }
}

void OrbitInput::Forget() {
    _gesture = Gesture::None;
    _fingers.clear();
    _buttons = 0;
}

void OrbitInput::HandleTouch(const platform::PointerEvent& touch, Vec2 at) {
    const auto same = [&](const Finger& finger) { return finger.id == touch.id; };
    if (touch.phase != PointerPhase::Move) {
        // Erasing first keeps an id from being listed twice if it comes down again.
        std::erase_if(_fingers, same);
        if (touch.phase == PointerPhase::Down) _fingers.push_back({touch.id, at});
        if (touch.phase == PointerPhase::Down && _fingers.size() == 1) return Begin(at);
        _buttons = 0;
        return FingersChanged();
    }
    const auto finger = std::find_if(_fingers.begin(), _fingers.end(), same);
    // After Forget, a finger still on the screen is unknown, and its moves count for nothing until
    // it comes down again.
    if (finger == _fingers.end()) return;
    finger->at = at;
    if (_gesture == Gesture::Pinch)
        Pinch();
    else if (_gesture != Gesture::None)
        _camera.Orbit(Advance(at));
}

/// The gesture goes on from where the fingers are now, so the board does not jump.
void OrbitInput::FingersChanged() {
    if (_gesture == Gesture::None) return;
    if (_fingers.empty()) return End();
    _gesture = _fingers.size() == 1 ? Gesture::Drag : Gesture::Pinch;
    _lastPointer = _fingers[0].at;
    if (_gesture != Gesture::Pinch) return;
    _lastPinch = Distance(_fingers[0].at, _fingers[1].at);
    _lastCentroid = (_fingers[0].at + _fingers[1].at) / 2;
}

void OrbitInput::Pinch() {
    const float spread = Distance(_fingers[0].at, _fingers[1].at);
    const Vec2 centroid = (_fingers[0].at + _fingers[1].at) / 2;
    // Fingers that spread from 100 to 125 pixels scale the zoom by 0.8, which brings the camera
    // closer. Spreads of a pixel or less are left out, as the ratio would run wild.
    if (spread > 1 && _lastPinch > 1) _camera.Zoom(_lastPinch / spread);
    _camera.Pan(InScreenHeights(centroid - _lastCentroid));
    _lastPinch = spread;
    _lastCentroid = centroid;
}

void OrbitInput::HandleMouse(const platform::PointerEvent& mouse, Vec2 at) {
    switch (mouse.phase) {
    case PointerPhase::Down:
        _buttons |= Bit(mouse.button);
        if (_gesture == Gesture::None) Begin(at);
        break;
    case PointerPhase::Move:
        if (_gesture == Gesture::None) break;
        // Asked anew at every move, so letting go of the primary button while another is held
        // turns an orbit into a pan.
        if ((_buttons & Bit(PointerButton::Primary)) != 0u)
            _camera.Orbit(Advance(at));
        else
            _camera.Pan(Advance(at));
        break;
    case PointerPhase::Up: _buttons &= ~Bit(mouse.button); break;
    case PointerPhase::Cancel: _buttons = 0; break;
    case PointerPhase::Leave: break;
    }
    if (_buttons == 0) End();
}

void OrbitInput::Begin(Vec2 at) {
    if (!Accepts(at)) return;
    _lastPointer = at;
    _gesture = Gesture::Pending;
}

Vec2 OrbitInput::Advance(Vec2 at) {
    const Vec2 moved = at - _lastPointer;
    // On a screen 1080 pixels high the threshold is 12.96, and on one 600 high it is 8.
    // `_lastPointer` stays at the press meanwhile, so the first step of the drag covers the whole
    // way from there.
    if (_gesture == Gesture::Pending && moved.Length() < std::max(DragPixels, DragShare * _screen.y)) return {};
    _gesture = Gesture::Drag;
    _lastPointer = at;
    return InScreenHeights(moved);
}

void OrbitInput::End() {
    // Has to come before the gesture is cleared, since UserOrbiting reads it.
    if (UserOrbiting()) _suppressClickUntil = _clock.Now() + ClickSuppressionSeconds;
    _gesture = Gesture::None;
}

bool OrbitInput::Accepts(Vec2 at) const {
    if (inputBlocked || _screen.x <= 0 || _screen.y <= 0) return false;
    return _camera.Area().Contains({at.x / _screen.x, at.y / _screen.y});
}

/// The window counts y downwards, and the camera upwards.
Vec2 OrbitInput::InScreenHeights(Vec2 pixels) const {
    return Vec2{pixels.x, -pixels.y} / std::max(_screen.y, 1.f);
}

} // namespace quendari
