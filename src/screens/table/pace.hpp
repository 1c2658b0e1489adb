#pragma once

#include "base/hold.hpp"
#include "base/task.hpp"
#include "core/player/display_options.hpp"

namespace quendari {

enum class GameEventKind;

/// How fast the table shows a game, and whether something is holding it up.
class Pace {
public:
    static constexpr float SmokeTimeCompression = 0.12f;

    explicit Pace(const DisplayOptions& display, float compression = 1)
        : timeCompression(compression), _display(display) {}

    /// Scales every presentation time. Only the self-check moves it from 1.
    float timeCompression;

    float SpeedFactor() const;
    /// The time of one hop of a token, speed included.
    float StepSeconds() const;
    float JailEntryTime() const;
    /// `base` seconds at this speed, but no less than `floor` times `base`: for animations that must stay readable.
    float Scaled(float base, float floor) const;
    Seconds Wait(float base) const { return Seconds(base * SpeedFactor()); }
    bool Cinematics() const { return _display.Cinematics(); }

    /// How long an event of a kind stays up at the normal speed.
    static float Duration(GameEventKind kind);

    /// The presentation parks before its next event for as long as the hold lasts.
    [[nodiscard]] Hold HoldPresentation() { return _holds.Take(); }
    bool Held() const { return _holds.Held(); }

private:
    const DisplayOptions& _display;
    Holds _holds;
};

} // namespace quendari
