/*
 * Pulls sound from a mixer into one growing vector per channel, and measures loudness and jumps
 * over spans of those samples.
 */
#pragma once

#include "engine/platform/mixer.hpp"

#include <algorithm>
#include <cmath>

namespace quendari {

/// What came out of a mixer, channel by channel.
struct MixerOutput {
    std::vector<float> left;
    std::vector<float> right;

    /// Appends the mixer's next `seconds`.
    MixerOutput& Record(platform::Mixer& mixer, double seconds) {
        // Two floats per frame, left first: rounding to whole frames before doubling keeps the
        // count even, so no channel gets a sample more.
        std::vector<float> stereo(2 * std::lround(seconds * platform::Mixer::Rate));
        mixer.Render(stereo);
        for (std::size_t i = 0; i < stereo.size(); ++i) (i % 2 == 0 ? left : right).push_back(stereo[i]);
        return *this;
    }
};

inline float Peak(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

// Both times must lie within the recording, in order: `subspan` checks nothing, and the unsigned
// difference would wrap.
inline float PeakBetween(std::span<const float> channel, double fromSeconds, double toSeconds) {
    const auto index = [](double seconds) { return static_cast<std::size_t>(seconds * platform::Mixer::Rate); };
    return Peak(channel.subspan(index(fromSeconds), index(toSeconds) - index(fromSeconds)));
}

/// A click is a large one.
inline float LargestStep(std::span<const float> samples) {
    float step = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) step = std::max(step, std::abs(samples[i] - samples[i - 1]));
    return step;
}

} // namespace quendari
