/*
 * Mixes struck, bounced and rubbed sounds into one buffer and turns it into a finished clip. A
 * strike is a sum of decaying tones plus a burst of noise, and a rub is noise through a moving
 * filter. Sounds add up, so they may overlap and come in any order in time. Finish works on a copy
 * and leaves the take as it was.
 */
#include "take.hpp"

#include "base/maths.hpp"

#include <algorithm>

namespace quendari::foley {
namespace {

using synth::Rate;

// Sets the length of the buffer in seconds. Rub stops at its end, and Finish trims what is left
// unused.
constexpr float LongestTake = 1.5f;
constexpr float QuietestKept = 0.008f;
constexpr int FadeOutSamples = 360;

struct Reflection {
    float delay;
    float amp;
};

// Delays are in seconds. A negative amount flips the wave.
constexpr Reflection Room[] = {
    {0.0071f, 0.16f}, {0.0113f, -0.12f}, {0.0179f, 0.09f}, {0.0263f, -0.06f}, {0.0389f, 0.04f}};

/// A state-variable filter, which stays stable while its centre moves.
class BandPass {
public:
    float Next(float input, float centreHz) {
        constexpr float Damping = 0.9f;
        // The centre must stay below half the sample rate, where the tangent runs off to infinity.
        const float g = std::tan(Pi * centreHz / Rate);
        const float band = (_first + g * (input - _second)) / (1 + g * (g + Damping));
        _first = 2 * band - _first;
        _second += 2 * g * band;
        return band;
    }

private:
    float _first = 0;
    float _second = 0;
};

} // namespace

Take::Take(int seed) : _rng(seed), _sound(synth::Buffer(LongestTake)) {}

float Take::Between(float low, float high) {
    return Lerp(low, high, static_cast<float>(_rng.NextDouble()));
}

void Take::Strike(float at, const Body& body, float amp) {
    const float tuning = body.hz * Between(0.96f, 1.04f);
    const float contact = body.contactMs / 1000;
    for (const Mode& mode : body.modes) {
        const float hz = tuning * mode.ratio * Between(0.99f, 1.01f);
        // Falls with the square of pitch times contact. A blow of 1 ms leaves half of a mode at
        // 1000 Hz but a tenth at 3000 Hz.
        const float reach = 1 / (1 + hz * contact * hz * contact);
        // Where the blow lands decides how much of each mode it wakes.
        const float share = mode.amp * reach * Between(0.65f, 1);
        synth::AddTone(_sound, at, hz, amp * share, body.decay * mode.decay, contact / 2);
    }
    AddContactNoise(at, body, amp);
}

void Take::AddContactNoise(float at, const Body& body, float amp) {
    // Harder contact gives brighter noise: 0.9 ms gives about 2444 Hz, while 0.1 ms would give
    // 22000 and is held to 9000.
    const float brightness = std::min(9000.0f, 2200 / body.contactMs);
    const float decay = Clamp(3 * body.decay, 180, 700);
    synth::AddNoise(_sound, at, 0, 0.9f * amp, decay, brightness, _rng);
}

void Take::Bounce(float at, const Body& body, float amp, float firstGap, float restitution, int bounces) {
    // The first strike is not counted, so `bounces` of 2 gives three strikes, and 0 gives one.
    for (float gap = firstGap; bounces >= 0; --bounces, gap *= restitution, amp *= restitution) {
        Strike(at, body, amp);
        at += gap * Between(0.85f, 1.15f);
    }
}

void Take::Rub(float at, const Friction& friction, float amp) {
    constexpr int GrainSamples = 40;
    const int first = synth::IndexAt(at);
    const int length = synth::IndexAt(friction.seconds);
    BandPass filter;
    float grip = 1;
    for (int i = 0; i < length && first + i < Count(_sound); ++i) {
        // Grip is redrawn every 40 samples. The cube makes most draws weak and a few strong, which
        // crackles: 0.5 gives 0.44 and 1 gives 3.5. A grain of 0 keeps the grip at 1.
        if (i % GrainSamples == 0) grip = Lerp(1, 3.5f * std::pow(Between(0, 1), 3.0f), friction.grain);
        const float t = static_cast<float>(i) / length;
        // Rises to 1 at `peakAt` and falls again. As t stays below 1, a peak at 0 or 1 never
        // divides by zero.
        const float swell = t < friction.peakAt ? t / friction.peakAt : (1 - t) / (1 - friction.peakAt);
        const float noise = Between(-1, 1) * grip * SmoothStep(0, 1, swell);
        _sound[first + i] += amp * filter.Next(noise, Lerp(friction.fromHz, friction.toHz, t));
    }
}

synth::Samples Take::Finish(float peak) const {
    synth::Samples sound = _sound;
    for (const Reflection& reflection : Room) {
        const int delay = synth::IndexAt(reflection.delay);
        // Reads from the untouched `_sound`, so reflections do not echo one another.
        for (int i = delay; i < Count(sound); ++i) sound[i] += reflection.amp * _sound[i - delay];
    }
    // Comes before the trimming, whose threshold is a share of the final peak.
    synth::Normalise(sound, peak, 0);

    while (std::abs(sound.back()) < QuietestKept * peak) sound.pop_back();
    const int fade = std::min(FadeOutSamples, Count(sound) / 2);
    // Runs backwards from the last sample, which becomes exactly 0, so the clip ends without a
    // click.
    for (int k = 0; k < fade; ++k) sound[sound.size() - 1 - k] *= static_cast<float>(k) / fade;
    return sound;
}

} // namespace quendari::foley
