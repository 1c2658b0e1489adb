#pragma once

#include <cstdint>
#include <span>

namespace quendari::platform {

/// A phone's vibration: the platform's service for its motor, and the device's plain buzz. Any call but Buzz may
/// throw.
class Vibrator {
public:
    virtual ~Vibrator() = default;

    /// Looks the motor's service up. False while it cannot be had; it is asked again next time.
    [[nodiscard]] virtual bool Connect() = 0;
    /// Older motors have one fixed strength.
    [[nodiscard]] virtual bool HasAmplitudeControl() const = 0;

    /// `amplitude` is 1 to 255, or FixedStrength.
    virtual void OneShot(std::int64_t milliseconds, int amplitude) = 0;
    /// Without `amplitudes` the timings alternate between off and on, starting with off.
    virtual void Waveform(std::span<const std::int64_t> milliseconds, std::span<const int> amplitudes) = 0;
    /// The device's plain vibration, the last resort, which needs no service.
    virtual void Buzz() noexcept = 0;

    static constexpr int FixedStrength = -1;
};

} // namespace quendari::platform
