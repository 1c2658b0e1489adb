#pragma once

#include "art/sound/sound_bank.hpp"
#include "base/task.hpp"
#include "core/rules/rng.hpp"

namespace quendari {

/// Plays the game's effects and its music. There is one for the whole run, so the music carries on from game to game.
class GameAudio {
public:
    static constexpr int Voices = platform::AudioOut::Voices;
    static constexpr float DefaultGap = 0.03f;
    /// Relative to `volume`.
    static constexpr float MusicVolume = 0.22f;

    /// Of effects and music, from the next time each starts.
    float volume = 0.8f;

    /// A test that does not listen passes a platform::Mixer.
    GameAudio(platform::AudioOut& out, Scheduler& scheduler);
    GameAudio(platform::AudioOut& out, Scheduler& scheduler, std::string sampleFolder);

    /// Does nothing while muted, or within `minGap` seconds of the effect's last start. `pan` is -1 (left) to 1.
    void Play(Sfx sfx, float gain = 1, float pitch = 1, float minGap = DefaultGap, float pan = 0);
    /// After `delay` seconds of game time, whatever the gap.
    void PlayAfter(float delay, Sfx sfx, float gain = 1, float pitch = 1, float pan = 0);
    /// Drops what PlayAfter has not yet played, when the game it belonged to is left.
    void CancelPending() { _pending.Cancel(); }

    bool Muted() const { return _muted; }
    void SetMuted(bool muted);
    bool MusicOn() const { return _musicOn; }
    void SetMusicOn(bool on);
    /// Nothing is heard while the window is hidden.
    void SetHidden(bool hidden);

    /// Prepares every clip ahead of its use, a little each frame, beginning after the first.
    void Warm();
    /// Renders the loop in the background and fades it in when it is ready.
    void StartMusic();

    /// The clip that Play would use now; it counts as that variant's turn.
    const platform::SharedClip& Clip(Sfx sfx) { return _bank.Clip(sfx, _rng); }
    /// Null until the loop is ready.
    const platform::SharedClip& MusicData() const { return _music; }
    /// How many effects have been started.
    int Played() const { return _played; }
    int SampleKinds() { return _bank.SampleKinds(); }
    /// A pitch or a gain that differs from one time to the next.
    float RandomBetween(float low, float high);

    /// Writes every effect and, once it is ready, the music as WAV files. A failure is logged as an error.
    Task ExportWav(std::string folder);

private:
    enum class MusicState { Unasked, Rendering, Failed, Paused, Playing };

    bool IsSilenced() const { return _muted || _hidden; }
    int TakeVoice();
    void ApplyMusicRule();
    Task WarmUp();
    Task MusicWhenReady();

    platform::AudioOut& _out;
    const Clock& _clock;
    SoundBank _bank;
    Rng _rng;
    std::array<double, SfxCount> _lastPlayed{};
    int _next = 0;
    int _played = 0;
    bool _muted = false;
    bool _hidden = false;
    bool _musicOn = true;
    MusicState _musicState = MusicState::Unasked;
    platform::SharedClip _music;
    TaskScope _pending;
    TaskScope _preparing;
};

} // namespace quendari
