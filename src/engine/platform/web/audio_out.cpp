/*
 * Plays sound through the page's audio object, which knows voices and clips by number. A clip's
 * samples cross to JavaScript at its first use; later calls pass only the number that addClip gave
 * back. Where the page reports no Web Audio, the caller gets a Mixer instead of an error.
 */
#include "engine/platform/audio_out.hpp"

#include "base/log.hpp"
#include "engine/platform/mixer.hpp"
#include "engine/platform/web/page_internal.hpp"

#include <map>

namespace quendari::platform {
namespace {

class WebAudioOut final : public AudioOut {
public:
    void Start(int voice, const SharedClip& clip, VoiceSettings settings) override {
        _audio.call<void>("start", voice, NumberOf(clip), settings.volume, settings.pitch, settings.pan);
    }

    bool IsPlaying(int voice) const override { return _audio.call<bool>("isPlaying", voice); }

    void PlayLoop(const SharedClip& clip, float volume, float fadeSeconds) override {
        _audio.call<void>("playLoop", NumberOf(clip), volume, fadeSeconds);
    }

    void PauseLoop() override { _audio.call<void>("pauseLoop"); }

private:
    int NumberOf(const SharedClip& clip) {
        const auto [entry, isNew] = _numbers.try_emplace(clip);
        if (isNew) {
            // The view copies nothing: it is a window onto the program's heap that goes stale when
            // the memory grows, so addClip has to take the samples during the call.
            const emscripten::val samples(emscripten::typed_memory_view(clip->samples.size(), clip->samples.data()));
            entry->second = _audio.call<int>("addClip", samples, clip->rate);
        }
        return entry->second;
    }

    emscripten::val _audio = Page("audio");
    std::map<SharedClip, int> _numbers;
};

} // namespace

std::unique_ptr<AudioOut> AudioOut::Open() {
    if (Page("audio")["supported"].as<bool>()) return std::make_unique<WebAudioOut>();
    Log::Warning("This browser has no Web Audio, so no sound.");
    return std::make_unique<Mixer>();
}

} // namespace quendari::platform
