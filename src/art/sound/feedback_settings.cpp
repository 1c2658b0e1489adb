#include "art/sound/feedback_settings.hpp"

#include "art/sound/game_audio.hpp"
#include "art/sound/haptics.hpp"
#include "base/environment.hpp"
#include "base/preferences.hpp"
#include "engine/platform/system.hpp"

namespace quendari {

bool DefaultEffects(const platform::Device& device) {
    constexpr int EnoughMegabytes = 3000;
    return !device.isPhone || device.memoryMegabytes >= EnoughMegabytes;
}

FeedbackSettings::FeedbackSettings(GameAudio& audio, Haptics& haptics, Preferences& preferences,
                                   const Environment& environment, const platform::Device& device)
    : _audio(audio), _haptics(haptics), _preferences(preferences),
      _effects(preferences.GetSwitch(EffectsPref, DefaultEffects(device))) {
    _audio.SetMuted(preferences.GetInt(SoundPref, 1) == 0);
    _audio.SetMusicOn(preferences.GetSwitch(MusicPref, true));
    _haptics.SetEnabled(preferences.GetSwitch(HapticsPref, true));
    if (const std::string forced = environment.Get("QUENDARI_EFFECTS"); forced == "0" || forced == "1") {
        _effects = forced == "1";
    }
}

bool FeedbackSettings::Sound() const {
    return !_audio.Muted();
}

bool FeedbackSettings::Music() const {
    return _audio.MusicOn();
}

bool FeedbackSettings::Vibration() const {
    return _haptics.Enabled();
}

void FeedbackSettings::SetSound(bool on) {
    _audio.SetMuted(!on);
    _preferences.SetSwitch(SoundPref, on);
}

void FeedbackSettings::SetMusic(bool on) {
    _audio.SetMusicOn(on);
    _preferences.SetSwitch(MusicPref, on);
}

void FeedbackSettings::SetVibration(bool on) {
    _haptics.SetEnabled(on);
    _preferences.SetSwitch(HapticsPref, on);
}

void FeedbackSettings::SetEffects(bool on) {
    _effects = on;
    _preferences.SetSwitch(EffectsPref, on);
    effectsChanged.Emit(on);
}

} // namespace quendari
