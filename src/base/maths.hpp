#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace quendari {

constexpr float Pi = 3.14159265358979f;
constexpr float Tau = 2 * Pi;

constexpr float Radians(float degrees) {
    return degrees * (Pi / 180);
}

constexpr float Degrees(float radians) {
    return radians * (180 / Pi);
}

/// Unlike std::clamp, it allows `high` below `low`; the low bound is tested first.
template <class T>
constexpr T Clamp(T value, decltype(value) low, decltype(value) high) {
    return value < low ? low : value > high ? high : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

constexpr float LerpUnclamped(float from, float to, float t) {
    return from + (to - from) * t;
}

/// Stops at both ends.
constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between `from` and `to`, 0 to 1.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// From `from` to `to` as `t` goes from 0 to 1, slowly at both ends.
constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

constexpr float MoveTowards(float value, float target, float maxStep) {
    return value + Clamp(target - value, -maxStep, maxStep);
}

/// `value` wrapped into 0 to `length`, also when it is negative.
inline float Repeat(float value, float length) {
    return Clamp(value - std::floor(value / length) * length, 0, length);
}

/// The remainder that is never negative.
constexpr int Wrap(int index, int period) {
    return (index % period + period) % period;
}

/// Halves go to the even neighbour.
inline int RoundToInt(double value) {
    return static_cast<int>(std::nearbyint(value));
}

inline std::int64_t RoundToInt64(double value) {
    return static_cast<std::int64_t>(std::nearbyint(value));
}

inline int FloorToInt(double value) {
    return static_cast<int>(std::floor(value));
}

inline int CeilToInt(double value) {
    return static_cast<int>(std::ceil(value));
}

template <class Integer>
constexpr Integer SaturatingAdd(Integer a, decltype(a) b) {
    Integer sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<Integer>::max() : std::numeric_limits<Integer>::min();
}

/// The size of a container as an index type: -1 means "none" throughout the game.
template <class Container>
constexpr int Count(const Container& items) {
    if constexpr (requires { items.size(); })
        return static_cast<int>(items.size());
    else
        return static_cast<int>(sizeof(items) / sizeof(items[0]));
}

template <class Container>
constexpr bool HasIndex(const Container& items, int index) {
    return index >= 0 && index < Count(items);
}

} // namespace quendari
