#pragma once

#include "base/clock.hpp"
#include "engine/platform/audio_out.hpp"

#include <array>

namespace quendari {

/// Loudspeakers that write down what they are told. A voice plays until the test says otherwise.
class RecordedAudio final : public platform::AudioOut {
public:
    struct Started {
        double at;
        int voice;
        std::string clip;
        platform::VoiceSettings settings;
    };

    std::vector<Started> started;
    std::array<bool, Voices> playing{};
    int loopStarts = 0;
    float loopVolume = 0; ///< 0 while it is paused.

    explicit RecordedAudio(const Clock& clock) : _clock(clock) {}

    void Start(int voice, const platform::SharedClip& clip, platform::VoiceSettings settings) override {
        started.push_back({_clock.Now(), voice, clip->name, settings});
        playing.at(voice) = true;
    }
    bool IsPlaying(int voice) const override { return playing.at(voice); }
    void PlayLoop(const platform::SharedClip&, float volume, float) override {
        ++loopStarts;
        loopVolume = volume;
    }
    void PauseLoop() override { loopVolume = 0; }

private:
    const Clock& _clock;
};

} // namespace quendari
