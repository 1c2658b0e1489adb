// How an element glides from one appearance to the next.

#include "engine/ui/element.hpp"

#include <algorithm>
#include <array>

namespace quendari::ui {

namespace {

// Sizes Glides::remaining, so it must match the number of visit calls in ForEachProperty; with one
// call more, the index would run past the array.
constexpr std::size_t PropertyCount = 7;

float Blend(float from, float to, float t) {
    return Lerp(from, to, t);
}

Vec2 Blend(Vec2 from, Vec2 to, float t) {
    return Lerp(from, to, t);
}

/// A clear colour has no hue to pass through: fading in from it must not go by way of black.
Colour Blend(Colour from, Colour to, float t) {
    return Lerp(from.a == 0 ? to.WithAlpha(0) : from, to.a == 0 ? from.WithAlpha(0) : to, t);
}

/// Nothing lies between units and percent, unless one end is zero.
Length Blend(Length from, Length to, float t) {
    if (from.unit != to.unit && from.value != 0 && to.value != 0) return to;
    // A zero end takes the unit of the other: from 50 percent to 0 units, halfway is 25 percent.
    return {Lerp(from.value, to.value, t), to.value == 0 ? from.unit : to.unit};
}

LengthPair Blend(const LengthPair& from, const LengthPair& to, float t) {
    return {Blend(from.x, to.x, t), Blend(from.y, to.y, t)};
}

template <class T>
Sides<T> Blend(const Sides<T>& from, const Sides<T>& to, float t) {
    return {Blend(from.left, to.left, t), Blend(from.top, to.top, t), Blend(from.right, to.right, t),
            Blend(from.bottom, to.bottom, t)};
}

/// Calls `visit(index, property, field)` for each of the PropertyCount properties.
template <class Visit>
void ForEachProperty(Visit visit) {
    std::size_t index = 0;
    visit(index++, Animated::Background, &Appearance::background);
    visit(index++, Animated::BorderColour, &Appearance::borderColour);
    visit(index++, Animated::BorderWidth, &Appearance::borderWidth);
    visit(index++, Animated::Opacity, &Appearance::opacity);
    visit(index++, Animated::Translate, &Appearance::translate);
    visit(index++, Animated::Scale, &Appearance::scale);
    visit(index++, Animated::Rotate, &Appearance::rotate);
}

// Fast at first and slow on arrival: 0.5 gives 0.75, while 0 and 1 stay as they are.
float EaseOut(float t) {
    return 1 - (1 - t) * (1 - t);
}

} // namespace

struct Element::Glides {
    Appearance from;
    std::array<float, PropertyCount> remaining{}; ///< From 1 at the start to 0 on arrival.
    double lastTick = 0;
};

Appearance Element::GetAppearance() const {
    Appearance shown = static_cast<const Appearance&>(_style);
    if (!_glides) return shown;
    ForEachProperty([&](std::size_t index, Animated, auto field) {
        if (const float remaining = _glides->remaining[index]; remaining > 0)
            shown.*field = Blend((*_glides).from.*field, _style.*field, EaseOut(1 - remaining));
    });
    return shown;
}

// Must run before the style gets its new value, as in Fluent::Glide, because the starting look is
// read through the style. An opacity with 0.5 remaining on its way from 0 to 1 shows 0.75, so a
// new glide sets off from 0.75 without a jump.
void Element::StartGlide(Animated property) {
    // Adding the property changes nothing when it is already among those that glide.
    const bool wanted = (_style.transition | property) == _style.transition && _style.transitionSeconds > 0;
    const bool glides = wanted && _laidOut && IsShown();
    if (!_glides) {
        if (!glides) return;
        _glides = std::make_shared<Glides>();
        EveryFrame([this](double now) { return AdvanceGlides(now); });
    }
    const Appearance shown = GetAppearance();
    ForEachProperty([&](std::size_t index, Animated each, auto field) {
        if (each != property) return;
        (*_glides).from.*field = shown.*field;
        // Zero also ends a glide of this property that is under way, so the new value shows at
        // once. Other properties keep their own progress.
        _glides->remaining[index] = glides ? 1 : 0;
    });
}

bool Element::AdvanceGlides(double now) {
    const auto elapsed = static_cast<float>(now - std::exchange(_glides->lastTick, now));
    // A transition set to 0 seconds in mid-glide gives a step of 1, which ends every glide on this
    // tick and avoids a division by zero.
    const float step = _style.transitionSeconds > 0 ? elapsed / _style.transitionSeconds : 1;
    bool moving = false;
    ForEachProperty([&](std::size_t index, Animated property, auto) {
        float& remaining = _glides->remaining[index];
        if (remaining == 0) return;
        remaining = std::max(0.0f, remaining - step);
        moving = moving || remaining > 0;
        Invalidate(property == Animated::BorderWidth ? Stale::Layout : Stale::Picture);
    });
    // Without the record GetAppearance returns the plain style, and the next StartGlide makes a
    // new record and registers the callback again.
    if (!moving) _glides.reset();
    return moving;
}

} // namespace quendari::ui
