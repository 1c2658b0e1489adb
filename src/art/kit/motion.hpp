#pragma once

#include "art/kit/easing.hpp"
#include "art/kit/palette.hpp"
#include "engine/ui/element.hpp"

#include <functional>

/// Entrances and exits, in real time. A motion belongs to its element: it advances only while that is attached and dies
/// with it, so its callbacks may refer to the element and its parts directly.
namespace quendari::Motion {

/// Multiplies every duration. At 0 a motion jumps to its end on its first tick.
inline float TimeScale = 1;

/// Calls `apply(0)` at once, then `apply` with a progress up to 1 on every tick after `delay`, then `done`.
/// With `holdDelay` the delay is time for reading, which `TimeScale` leaves alone.
void Tween(ui::Element& element, float seconds, float delay, std::function<void(float)> apply,
           std::function<void()> done = {}, bool holdDelay = false);

ui::Element& FadeIn(ui::Element& element, float delay = 0, float seconds = Design::MotionBase);
ui::Element& PopIn(ui::Element& element, float delay = 0, float seconds = Design::MotionBase);
ui::Element& RiseIn(ui::Element& element, float delay = 0, float distance = 14, float seconds = Design::MotionBase);
/// From `distance` to the right; negative comes from the left.
ui::Element& SlideIn(ui::Element& element, float distance, float delay = 0, float seconds = Design::MotionBase);

/// Nothing in a leaving element can be clicked.
void FadeOutAndRemove(ui::Element& element, float seconds = Design::MotionFast);
void PopOutAndRemove(ui::Element& element, float seconds = Design::MotionFast);

void Pulse(ui::Element& element, float peak = 1.08f, float seconds = Design::MotionSlow);

/// The element and all its descendants ignore the pointer.
void Inert(ui::Element& element);

/// For scenes that keep their own time `t`: the element rises into place during the quarter second after `at`.
void FadeUp(ui::Element& element, float t, float at);

} // namespace quendari::Motion
