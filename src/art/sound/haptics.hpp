#pragma once

#include <memory>

namespace quendari {

namespace platform {
class Vibrator;
}

/// Vibrates the phone. After one failure it gives up for good, so a broken motor costs one warning.
class Haptics {
public:
    enum class Kind { Tick, Light, Medium, Heavy, Success, Warning };

    /// Without a vibrator, as on the desktop and in the browser, Play only counts.
    explicit Haptics(std::shared_ptr<platform::Vibrator> vibrator = {}) : _vibrator(std::move(vibrator)) {}

    /// Whether the settings should offer the switch.
    bool Supported() const { return _vibrator != nullptr; }
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }

    void Play(Kind kind);
    /// How often Play was called while enabled.
    int Count() const { return _count; }

private:
    std::shared_ptr<platform::Vibrator> _vibrator;
    int _count = 0;
    bool _enabled = true;
    bool _connected = false;
    bool _broken = false;
};

} // namespace quendari
