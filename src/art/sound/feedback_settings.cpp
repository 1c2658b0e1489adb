/*
 * Links the player's switches to the live audio and haptics objects and to the saved preferences.
 * The getters ask the live objects, so no second copy of a switch is held here.
 */
#include "art/sound/feedback_settings.hpp"

#include "art/sound/game_audio.hpp"
#include "art/sound/haptics.hpp"
#include "base/preferences.hpp"

namespace quendari {

FeedbackSettings::FeedbackSettings(GameAudio& audio, Haptics& haptics, Preferences& preferences)
    : _audio(audio), _haptics(haptics), _preferences(preferences) {
    // A missing entry counts as on, and only a stored 0 mutes.
    _audio.SetMuted(preferences.GetInt(SoundPref, 1) == 0);
    _audio.SetMusicOn(preferences.GetSwitch(MusicPref, true));
    _haptics.SetEnabled(preferences.GetSwitch(HapticsPref, true));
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
    // Comes after enabling, so that the player feels the switch take effect.
    if (on) _haptics.Play(Haptics::Kind::Medium);
}

} // namespace quendari
