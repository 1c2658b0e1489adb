#pragma once

#include <functional>
#include <memory>

namespace quendari {

namespace platform {
class Vibrator;
}

/// Vibrates the phone. After one failure it gives up for good, so a broken motor costs one warning.
class Haptics {
public:
    enum class Kind { Tick, Light, Medium, Heavy, Success, Warning };

    /// Looks the device's vibrator up. Null means "not now", and it is asked again; it may throw.
    using Finder = std::function<std::shared_ptr<platform::Vibrator>()>;

    /// Without a finder, as on the desktop and in the browser, Play only counts.
    explicit Haptics(Finder find = {}) : _find(std::move(find)) {}

    /// Whether the settings should offer the switch.
    bool Supported() const { return static_cast<bool>(_find); }
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }

    void Play(Kind kind);
    /// How often Play was called while enabled.
    int Count() const { return _count; }

private:
    Finder _find;
    std::shared_ptr<platform::Vibrator> _vibrator;
    int _count = 0;
    bool _enabled = true;
    bool _broken = false;
};

} // namespace quendari
