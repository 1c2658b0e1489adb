#pragma once

#include <string_view>

namespace quendari {

class GameAudio;
class Haptics;
class Preferences;

/// The player's switches for sound, music and vibration. Making it applies the saved ones; each setter applies and
/// saves.
class FeedbackSettings {
public:
    static constexpr std::string_view SoundPref = "quendari.sound";
    static constexpr std::string_view MusicPref = "quendari.music";
    static constexpr std::string_view HapticsPref = "quendari.haptics";

    FeedbackSettings(GameAudio& audio, Haptics& haptics, Preferences& preferences);

    bool Sound() const;
    bool Music() const;
    bool Vibration() const;

    void SetSound(bool on);
    void SetMusic(bool on);
    void SetVibration(bool on);

private:
    GameAudio& _audio;
    Haptics& _haptics;
    Preferences& _preferences;
};

} // namespace quendari
