#pragma once

#include "base/clock.hpp"
#include "base/geometry.hpp"
#include "engine/platform/input.hpp"

#include <vector>

namespace quendari {

class StageCamera;

/// Turns drags, pinches and the wheel into moves of the camera, and tells them apart from taps.
class OrbitInput {
public:
    enum class Gesture { None, Pending, Drag, Pinch };

    OrbitInput(StageCamera& camera, const Clock& realClock) : _camera(camera), _clock(realClock) {}

    bool orbitEnabled = true;
    /// No gesture begins and the wheel does nothing; a gesture that is under way goes on.
    bool inputBlocked = false;

    /// `screen` is the window's size in pixels.
    void Handle(const platform::Event& event, Vec2 screen);
    /// Drops the gesture and every press, whose ends will not be seen.
    void Forget();

    [[nodiscard]] bool UserOrbiting() const { return _gesture == Gesture::Drag || _gesture == Gesture::Pinch; }
    /// A click that arrives now is the end of a gesture and not a tap.
    [[nodiscard]] bool SuppressClick() const { return UserOrbiting() || _clock.Now() < _suppressClickUntil; }

private:
    struct Finger {
        int id{};
        Vec2 at;
    };

    void HandleTouch(const platform::PointerEvent& touch, Vec2 at);
    void FingersChanged();
    void Pinch();
    void HandleMouse(const platform::PointerEvent& mouse, Vec2 at);
    void Begin(Vec2 at);
    /// How far the pointer has dragged since it was last asked, in screen heights: nothing while it may yet be a tap.
    Vec2 Advance(Vec2 at);
    void End();
    [[nodiscard]] bool Accepts(Vec2 at) const;
    [[nodiscard]] Vec2 InScreenHeights(Vec2 pixels) const;

    StageCamera& _camera;
    const Clock& _clock;
    Vec2 _screen;
    Gesture _gesture = Gesture::None;
    std::vector<Finger> _fingers; ///< In the order they came down.
    unsigned _buttons = 0;        ///< One bit for each mouse button that is held.
    Vec2 _lastPointer;
    Vec2 _lastCentroid;
    float _lastPinch = 0;
    double _suppressClickUntil = 0;
};

} // namespace quendari
