#pragma once

#include "base/signal.hpp"

#include <string_view>

namespace quendari {

class Environment;
class GameAudio;
class Haptics;
class Preferences;

namespace platform {
struct Device;
}

/// Whether the 3D board's effects start switched on: not on a phone with little memory.
bool DefaultEffects(const platform::Device& device);

/// The player's switches for sound, music, vibration and board effects. Making it applies the saved ones; each setter
/// applies and saves.
class FeedbackSettings {
public:
    static constexpr std::string_view SoundPref = "quendari.sound";
    static constexpr std::string_view MusicPref = "quendari.music";
    static constexpr std::string_view HapticsPref = "quendari.haptics";
    static constexpr std::string_view EffectsPref = "quendari.effects";

    /// The 3D board follows this.
    Signal<bool> effectsChanged;

    FeedbackSettings(GameAudio& audio, Haptics& haptics, Preferences& preferences, const Environment& environment,
                     const platform::Device& device);

    bool Sound() const;
    bool Music() const;
    bool Vibration() const;
    bool Effects() const { return _effects; }

    void SetSound(bool on);
    void SetMusic(bool on);
    void SetVibration(bool on);
    void SetEffects(bool on);

private:
    GameAudio& _audio;
    Haptics& _haptics;
    Preferences& _preferences;
    bool _effects;
};

} // namespace quendari
