/*
 * Starts sound effects on a fixed set of voices and runs the music loop through a small state
 * machine. Effects go through Play, which drops them while silenced or too close to the last
 * start, and then takes a clip from the bank. Muting, hiding and the music switch only set flags,
 * and ApplyMusicRule turns them into starting or pausing the loop. Clips and music are prepared by
 * tasks spread over frames.
 */
#include "art/sound/game_audio.hpp"

#include "art/sound/music_kit.hpp"
#include "art/sound/music_render.hpp"
#include "art/sound/sound_kit.hpp"
#include "art/sound/wav.hpp"
#include "base/files.hpp"
#include "base/log.hpp"
#include "base/maths.hpp"
#include "base/resources.hpp"
#include "base/text.hpp"

namespace quendari {
namespace {

constexpr float MusicFadeSeconds = 2;
/// A recording that is repeated exactly sounds like a machine.
constexpr float PitchSpread = 0.03f;

void WriteClip(const std::string& folder, std::string_view name, const platform::AudioClip& clip) {
    Files::Write(Cat(folder, "/", name, ".wav"), Wav(clip.samples, clip.rate, 1));
}

} // namespace

GameAudio::GameAudio(platform::AudioOut& out, Scheduler& scheduler)
    : GameAudio(out, scheduler, Cat(Resources::Folder(), SoundKit::SampleFolder)) {}

GameAudio::GameAudio(platform::AudioOut& out, Scheduler& scheduler, std::string sampleFolder)
    : _out(out), _clock(scheduler.RealClock()), _bank(std::move(sampleFolder)), _pending(scheduler),
      _preparing(scheduler) {
    // Puts the last start far in the past, so that no effect is held back the first time.
    _lastPlayed.fill(-Never);
}

void GameAudio::Play(Sfx sfx, float gain, float pitch, float minGap, float pan) {
    double& lastPlayed = _lastPlayed[static_cast<int>(sfx)];
    // A dropped effect leaves the time of the last start alone, so steady requests cannot hold an
    // effect back for good.
    if (IsSilenced() || _clock.Now() - lastPlayed < minGap) return;
    lastPlayed = _clock.Now();

    // Only effects that are not synthesised are varied, by up to 3 percent either way.
    if (!SoundKit::IsSynth(sfx)) pitch *= RandomBetween(1 - PitchSpread, 1 + PitchSpread);
    _out.Start(TakeVoice(), Clip(sfx), {.volume = Clamp01(volume * gain), .pitch = pitch, .pan = Clamp(pan, -1, 1)});
    ++_played;
}

void GameAudio::PlayAfter(float delay, Sfx sfx, float gain, float pitch, float pan) {
    if (delay <= 0) return Play(sfx, gain, pitch, 0, pan);
    // Silence is checked when the delay ends, not now. A gap of 0 lets the effect through, but its
    // start still counts against a later Play.
    _pending.After(delay, [this, sfx, gain, pitch, pan] { Play(sfx, gain, pitch, 0, pan); });
}

/// The first idle voice from `_next` on, or `_next` itself when all are busy.
int GameAudio::TakeVoice() {
    // When all voices are busy the count reaches Voices and wraps to `_next`, so the voice handed
    // out longest ago is cut off.
    int skipped = 0;
    while (skipped < Voices && _out.IsPlaying((_next + skipped) % Voices)) ++skipped;
    const int voice = (_next + skipped) % Voices;
    _next = (voice + 1) % Voices;
    return voice;
}

float GameAudio::RandomBetween(float low, float high) {
    return Lerp(low, high, static_cast<float>(_rng.NextDouble()));
}

void GameAudio::SetMuted(bool muted) {
    _muted = muted;
    ApplyMusicRule();
}

void GameAudio::SetMusicOn(bool on) {
    _musicOn = on;
    ApplyMusicRule();
}

void GameAudio::SetHidden(bool hidden) {
    _hidden = hidden;
    ApplyMusicRule();
}

// Acts only in Paused and Playing. Before the loop is ready, or after a failure, the flags are
// merely remembered.
void GameAudio::ApplyMusicRule() {
    const bool wanted = _musicOn && !IsSilenced();
    if (wanted && _musicState == MusicState::Paused) {
        _out.PlayLoop(_music, volume * MusicVolume, MusicFadeSeconds);
        _musicState = MusicState::Playing;
    } else if (!wanted && _musicState == MusicState::Playing) {
        _out.PauseLoop();
        _musicState = MusicState::Paused;
    }
}

void GameAudio::Warm() {
    _preparing.Start(WarmUp());
}

Task GameAudio::WarmUp() {
    // The first tick comes before the first picture, which should not wait for sound.
    co_await NextFrame();
    co_await NextFrame();
    _bank.Load(Sfx::Tap);
    for (int number = 0; number < SfxCount; ++number) {
        // Of the remaining effects only the synthesised are made ready, one to a frame, to spread
        // the work.
        if (!SoundKit::IsSynth(static_cast<Sfx>(number))) continue;
        co_await NextFrame();
        _bank.Load(static_cast<Sfx>(number));
    }
}

void GameAudio::StartMusic() {
    // Only the first call has any effect, and a failed rendering is not tried again.
    if (_musicState != MusicState::Unasked) return;
    _musicState = MusicState::Rendering;
    _preparing.Start(MusicWhenReady());
}

Task GameAudio::MusicWhenReady() {
    co_await NextFrame();
    try {
        std::vector<float> loop = co_await RenderMusic();
        _music =
            std::make_shared<platform::AudioClip>(platform::AudioClip{"music-loop", MusicKit::Rate, std::move(loop)});
        // Paused is the state from which the rule can start the loop. If the player muted during
        // the rendering, it stays there until sound is wanted.
        _musicState = MusicState::Paused;
        ApplyMusicRule();
    } catch (const std::exception& error) {
        _musicState = MusicState::Failed;
        Log::Warning(Cat("တေးဂီတ ဖန်တီး၍ မရပါ: ", error.what()));
    }
}

Task GameAudio::ExportWav(std::string folder) {
    // Also true when music was never asked for or has failed; there is then no loop, and the error
    // below is logged.
    const auto settled = [this] { return _musicState != MusicState::Rendering; };
    co_await Until(settled);
    try {
        for (int number = 0; number < SfxCount; ++number) {
            WriteClip(folder, NameOf(static_cast<Sfx>(number)), *Clip(static_cast<Sfx>(number)));
        }
        if (_music) {
            WriteClip(folder, "Music", *_music);
        } else {
            Log::Write(Log::Level::Error, "[SMOKE] music loop was not ready when sounds were exported");
        }
    } catch (const FileError& error) {
        // The first file that cannot be written ends the export, and the rest are not tried.
        Log::Write(Log::Level::Error, Cat("[SMOKE] sounds could not be exported: ", error.what()));
    }
}

} // namespace quendari
