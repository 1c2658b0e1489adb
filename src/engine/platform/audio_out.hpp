#pragma once

#include <memory>
#include <string>
#include <vector>

namespace quendari::platform {

/// One channel of samples from -1 to 1.
struct AudioClip {
    std::string name;
    int rate = 0;
    std::vector<float> samples;
};

using SharedClip = std::shared_ptr<const AudioClip>;

struct VoiceSettings {
    float volume = 1;
    float pitch = 1; ///< 2 is an octave up and twice as fast.
    float pan = 0;   ///< -1 is left, 1 is right.
};

/// The loudspeakers: some voices for effects and one that loops. For the main thread only. A clip that has been played
/// is kept for as long as this lives.
class AudioOut {
public:
    static constexpr int Voices = 16;

    /// Returns at once. Where there is no audio device there is one warning, and then silence.
    [[nodiscard]] static std::unique_ptr<AudioOut> Open();

    virtual ~AudioOut() = default;

    /// Cuts off what the voice was playing.
    virtual void Start(int voice, const SharedClip& clip, VoiceSettings settings) = 0;
    [[nodiscard]] virtual bool IsPlaying(int voice) const = 0;

    /// Goes on from where the loop was paused, rising from silence to `volume`.
    virtual void PlayLoop(const SharedClip& clip, float volume, float fadeSeconds) = 0;
    virtual void PauseLoop() = 0;
};

} // namespace quendari::platform
