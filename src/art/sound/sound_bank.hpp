#pragma once

#include "art/sound/sfx.hpp"
#include "engine/platform/audio_out.hpp"

#include <array>

namespace quendari {

class Rng;

/// The clips of every effect, each read or synthesised once, when it is first needed.
class SoundBank {
public:
    /// `folder` holds the recorded clips.
    explicit SoundBank(std::string folder);

    /// One of the effect's variants, never the same twice running.
    const platform::SharedClip& Clip(Sfx sfx, Rng& rng);
    /// Makes sure that the effect is ready.
    void Load(Sfx sfx);
    /// How many effects have recorded clips.
    int SampleKinds();

private:
    struct Effect {
        std::vector<platform::SharedClip> variants;
        int lastVariant = -1;
    };

    void GatherSamples();
    void AddSample(const std::string& name);

    std::string _folder;
    std::array<Effect, SfxCount> _effects;
    bool _samplesLoaded = false;
    int _sampleKinds = 0;
};

} // namespace quendari
