#pragma once

#include "base/signal.hpp"
#include "core/player/game_settings.hpp"

#include <optional>

namespace quendari {

class Preferences;

enum class GameSpeed { Slow, Normal, Fast };

/// How games are shown. The menu and the table's settings sheet both change these. The self-check mode changes them
/// for the running app only, and leaves the player's saved choices alone.
class DisplayOptions {
public:
    /// `weakDevice` starts the 3D effects on their basic level.
    DisplayOptions(const GameSettings& settings, Preferences& preferences, const Environment& environment,
                   bool weakDevice = false);

    Signal<bool> effectsChanged;

    GameSpeed Speed() const { return _speed; }
    bool Cinematics() const { return _cinematics; }
    bool Effects() const { return _effects; }
    /// The view in which a game starts: the one last chosen while this runs, or else the saved one.
    bool WantsBoard3D() const;

    void SetSpeed(GameSpeed speed);
    void SetCinematics(bool on, bool remember);
    void SetEffects(bool high, bool remember);
    void RememberBoard3D(bool on);

private:
    const GameSettings& _settings;
    Preferences& _preferences;
    const Environment& _environment;
    GameSpeed _speed;
    bool _cinematics;
    bool _effects;
    std::optional<bool> _board3D;
};

} // namespace quendari
