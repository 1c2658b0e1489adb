/*
 * Turns a kind of feedback into one pulse, or two pulses with a pause, on the phone's motor. Play
 * counts the call, connects on first use and hands over to Vibrate, which picks timings and
 * strengths; strengths are passed on only where the motor can vary them. The first exception sets
 * _broken, after which calls are merely counted.
 */
#include "art/sound/haptics.hpp"

#include "base/log.hpp"
#include "base/text.hpp"
#include "engine/platform/vibrator.hpp"

#include <array>

namespace quendari {
namespace {

using platform::Vibrator;

void OneShot(Vibrator& vibrator, std::int64_t milliseconds, int amplitude) {
    vibrator.OneShot(milliseconds, vibrator.HasAmplitudeControl() ? amplitude : Vibrator::FixedStrength);
}

void Pattern(Vibrator& vibrator, std::array<std::int64_t, 4> milliseconds, std::array<int, 4> amplitudes) {
    vibrator.Waveform(milliseconds,
                      std::span(amplitudes.data(), vibrator.HasAmplitudeControl() ? amplitudes.size() : 0));
}

void Vibrate(Vibrator& vibrator, Haptics::Kind kind) {
    switch (kind) {
    case Haptics::Kind::Tick: return OneShot(vibrator, 8, 60);
    case Haptics::Kind::Light: return OneShot(vibrator, 14, 100);
    case Haptics::Kind::Medium: return OneShot(vibrator, 26, 170);
    case Haptics::Kind::Heavy: return OneShot(vibrator, 45, 255);
    // An amplitude of 0 is a pause: 20 ms at 130, 70 ms still, 32 ms at 220.
    case Haptics::Kind::Success: return Pattern(vibrator, {0, 20, 70, 32}, {0, 130, 0, 220});
    default: return Pattern(vibrator, {0, 45, 90, 70}, {0, 255, 0, 200});
    }
}

} // namespace

void Haptics::Play(Kind kind) {
    if (!_enabled) return;
    ++_count;
    if (_broken || !_vibrator) return;
    try {
        // A connection refused without an exception leaves _connected false, so the next Play
        // tries again.
        if (!_connected) _connected = _vibrator->Connect();
        if (_connected) Vibrate(*_vibrator, kind);
    } catch (const std::exception& error) {
        _broken = true;
        Log::Warning(Cat("ဖုန်းတုန်ခြင်း မရပါ: ", error.what()));
        _vibrator->Buzz();
    }
}

} // namespace quendari
