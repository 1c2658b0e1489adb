/*
 * Runs motions as functions of a progress from 0 to 1. `Tween` drives them from the element's own
 * frame ticks; the entrances and exits supply what each progress looks like, and exits remove the
 * element when done.
 */
#include "art/kit/motion.hpp"

namespace quendari::Motion {
namespace {

constexpr float Instant = 0.0001f;

ui::Element& GlideIn(ui::Element& element, Vec2 from, float delay, float seconds) {
    Tween(element, seconds, delay, [&element, from](float t) {
        const float eased = EaseOutCubic(t);
        element.Opacity(eased).Translate((1 - eased) * from.x, (1 - eased) * from.y);
    });
    return element;
}

void Leave(ui::Element& element, float seconds, std::function<void(float)> apply) {
    Inert(element);
    Tween(element, seconds, 0, std::move(apply), [&element] { element.Remove(); });
}

} // namespace

void Tween(ui::Element& element, float seconds, float delay, std::function<void(float)> apply,
           std::function<void()> done, bool holdDelay) {
    // Applied before the delay, so an element about to enter is already in its starting state
    // while it waits.
    apply(0);
    seconds *= TimeScale;
    if (!holdDelay) delay *= TimeScale;
    auto step = [seconds, apply = std::move(apply), done = std::move(done)](double elapsed) {
        // The first case avoids dividing by zero when `TimeScale` is 0. Clamping makes the last
        // progress exactly 1, which the test for `done` relies on.
        const float t = seconds <= Instant ? 1 : Clamp01(static_cast<float>(elapsed) / seconds);
        apply(t);
        if (t == 1 && done) done();
        return t < 1;
    };
    // A delay is slept through rather than counted frame by frame.
    if (delay > 0)
        element.After(delay, [&element, step = std::move(step)] { element.EveryFrame(step); });
    else
        element.EveryFrame(std::move(step));
}

ui::Element& FadeIn(ui::Element& element, float delay, float seconds) {
    Tween(element, seconds, delay, [&element](float t) { element.Opacity(EaseOutCubic(t)); });
    return element;
}

ui::Element& PopIn(ui::Element& element, float delay, float seconds) {
    // Fully opaque from t = 0.4. The scale must not be clamped: the curve's peak of about 1.1
    // takes it to about 1.01 before it settles at 1.
    Tween(element, seconds, delay,
          [&element](float t) { element.Opacity(Clamp01(2.5f * t)).Scale(LerpUnclamped(0.9f, 1, EaseOutBack(t))); });
    return element;
}

ui::Element& RiseIn(ui::Element& element, float delay, float distance, float seconds) {
    return GlideIn(element, {0, distance}, delay, seconds);
}

ui::Element& SlideIn(ui::Element& element, float distance, float delay, float seconds) {
    return GlideIn(element, {distance, 0}, delay, seconds);
}

void FadeOutAndRemove(ui::Element& element, float seconds) {
    // Starts from the present opacity, so an element at 0.4 fades from there without a jump.
    const float opacity = element.GetStyle().opacity;
    const float from = opacity > 0 ? opacity : 1;
    Leave(element, seconds, [&element, from](float t) { element.Opacity((1 - t) * from); });
}

void PopOutAndRemove(ui::Element& element, float seconds) {
    Leave(element, seconds, [&element](float t) { element.Opacity(1 - t).Scale(1 - 0.06f * t); });
}

void Pulse(ui::Element& element, float peak, float seconds) {
    // Half a sine wave: the scale leaves 1, reaches `peak` at half time and returns.
    Tween(element, seconds, 0, [&element, peak](float t) { element.Scale(Lerp(1.0f, peak, std::sin(Pi * t))); });
}

void Inert(ui::Element& element) {
    element.ForEach([](ui::Element& part) { part.IgnorePointer(); });
}

void FadeUp(ui::Element& element, float t, float at) {
    // With `at` = 2, t = 2.125 gives k = 0.5: half opaque and 1.25 below its place.
    const float k = Clamp01(4 * (t - at));
    element.Opacity(k).Translate(0, 10 * (1 - EaseOutCubic(k)));
}

} // namespace quendari::Motion
