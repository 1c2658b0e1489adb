#pragma once

#include <cstdint>
#include <span>

namespace quendari::platform {

/// A phone's vibration motor. Any call but Buzz may throw.
class Vibrator {
public:
    virtual ~Vibrator() = default;

    /// Older motors have one fixed strength.
    [[nodiscard]] virtual bool HasAmplitudeControl() const = 0;

    /// `amplitude` is 1 to 255, or FixedStrength.
    virtual void OneShot(std::int64_t milliseconds, int amplitude) = 0;
    /// Without `amplitudes` the timings alternate between off and on, starting with off.
    virtual void Waveform(std::span<const std::int64_t> milliseconds, std::span<const int> amplitudes) = 0;
    /// The device's plain vibration, the last resort.
    virtual void Buzz() noexcept = 0;

    static constexpr int FixedStrength = -1;
};

} // namespace quendari::platform
