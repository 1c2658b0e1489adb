/*
 * Generates tones and noise into mono buffers and then treats the whole mix. Bells, soft notes,
 * chings and si are sets of partials passed to AddTone, a ching with a burst of noise on top. The
 * Add functions sum into what is there, so layers can overlap, and AudibleLength keeps tones and
 * noise inside the buffer. Reverb, Normalise and FadeOut need the complete mix, so they come last.
 */
#include "art/sound/synth.hpp"

#include "art/sound/damped_sine.hpp"
#include "base/maths.hpp"
#include "core/rules/rng.hpp"

#include <algorithm>

namespace quendari::synth {
namespace {

constexpr double RadiansPerHertz = 2 * std::numbers::pi / Rate;
constexpr float HighestPartial = 0.48f * Rate;
constexpr double Inaudible = 0.0005;
constexpr float StruckAttack = 0.002f;
constexpr float SoftAttack = 0.02f;
constexpr int ReverbTail = 16800;
constexpr int FadeOutSamples = 1200;

struct Partial {
    float freq;
    float amp;
    float decay;
};

// Multiples of the note's own frequency, amplitude and decay.
constexpr Partial BellPartials[] = {{1, 1, 1}, {2, 0.3f, 1.5f}, {3, 0.1f, 2}, {1.003f, 0.25f, 0.8f}};
constexpr Partial SoftPartials[] = {{1, 1, 1}, {2, 0.18f, 1.3f}, {3, 0.1f, 1.5f}};

// Here the frequencies are in hertz and the decays per second, not multiples of a note.
constexpr Partial ChingPartials[] = {{2960, 1, 9}, {4150, 0.6f, 12}, {5620, 0.4f, 15}, {7300, 0.25f, 20}};
constexpr Partial SiPartials[] = {{1870, 0.55f, 2.6f}, {2915, 0.4f, 3.4f}, {4340, 0.28f, 5}, {5980, 0.16f, 7}};

/// How many samples a sound lasts before its envelope is inaudible, or the buffer ends.
int AudibleLength(const Samples& buffer, int first, double decay, double atLeastSeconds) {
    // A decay of 6 falls to 0.0005 after 7.6 / 6, about 1.27 s. The minimum lets a tone that
    // decays fast still finish its attack.
    const double seconds = std::max(-std::log(Inaudible) / decay, atLeastSeconds);
    // Comparing as doubles before the cast keeps the huge length of a tiny decay from overflowing.
    // A start past the end gives a negative length, and the callers' loops then do nothing.
    return static_cast<int>(std::min<double>(std::floor(seconds * Rate) + 1, Count(buffer) - first));
}

// A one-pole filter: each sample moves the state towards a new random value by the share
// _openness, about 0.08 at 300 Hz and 0.9 at 9000 Hz. The state survives a new cut-off, so
// AddSwish can change it at every sample without a click.
class LowPassedNoise {
public:
    explicit LowPassedNoise(Rng& rng) : _rng(rng) {}

    void SetCutOff(float freq) { _openness = 1 - std::exp(-Tau * freq / Rate); }
    float Next() { return _state += _openness * (static_cast<float>(2 * _rng.NextDouble() - 1) - _state); }

private:
    Rng& _rng;
    float _openness = 0;
    float _state = 0;
};

// Reads the echo before overwriting its slot, so the line delays by its full length, 713 samples
// for 0.0297 s. The echo is fed back at 0.8, below 1 so that it dies out, and smoothed so that
// high tones fade first. The delay must come to at least one sample.
void AddComb(const Samples& dry, float delay, Samples& sum) {
    Samples line(IndexAt(delay));
    float damped = 0;
    for (int i = 0, at = 0; i < Count(sum); ++i, at = at + 1 == Count(line) ? 0 : at + 1) {
        const float echo = line[at];
        damped = 0.35f * damped + 0.65f * echo;
        line[at] = (i < Count(dry) ? dry[i] : 0) + 0.8f * damped;
        sum[i] += 0.25f * echo;
    }
}

// Multiplies the echoes without favouring any frequency. This relies on the same Gain in both
// lines, with opposite signs, and on storing the input before the output replaces it.
void AllPass(Samples& signal, float delay) {
    constexpr float Gain = 0.7f;
    Samples line(IndexAt(delay));
    for (int i = 0, at = 0; i < Count(signal); ++i, at = at + 1 == Count(line) ? 0 : at + 1) {
        const float output = line[at] - Gain * signal[i];
        line[at] = signal[i] + Gain * output;
        signal[i] = output;
    }
}

} // namespace

Samples Buffer(float seconds) {
    return Samples(CeilToInt(seconds * static_cast<float>(Rate)));
}

int IndexAt(float seconds) {
    // A negative time becomes the first sample.
    return std::max(0, RoundToInt(seconds * static_cast<float>(Rate)));
}

void AddTone(Samples& buffer, float start, float freq, float amp, float decay, float attack, float glide) {
    if (freq >= HighestPartial) return;
    const int first = IndexAt(start);
    const int length = AudibleLength(buffer, first, decay, attack);
    const double onsetPerSample = 1 / (static_cast<double>(attack) * Rate);
    const auto add = [&](int i, double wave) {
        buffer[first + i] += static_cast<float>(std::min(1.0, i * onsetPerSample) * amp * wave);
    };

    if (glide == 0) {
        DampedSine sine(freq, decay, Rate, RadiansPerHertz * freq);
        for (int i = 0; i < length; ++i) add(i, sine.Next());
        return;
    }
    // A gliding pitch needs a running phase. The floor of 0.1 keeps a steep fall from stopping or
    // reversing the wave: a glide of -2 reaches it after 0.45 s.
    double phase = 0;
    for (int i = 0; i < length; ++i) {
        const double t = static_cast<double>(i) / Rate;
        phase += RadiansPerHertz * freq * std::max(0.1, 1 + glide * t);
        add(i, std::exp(-decay * t) * std::sin(phase));
    }
}

// The partial at 1.003 times the pitch beats slowly against the first, about 3 times a second at
// 1046.5 Hz.
void AddBellNote(Samples& buffer, float start, float freq, float amp, float decay) {
    for (const Partial& p : BellPartials)
        AddTone(buffer, start, p.freq * freq, p.amp * amp, p.decay * decay, StruckAttack);
}

void AddSoftNote(Samples& buffer, float start, float freq, float amp, float decay, float glide) {
    for (const Partial& p : SoftPartials) {
        AddTone(buffer, start, p.freq * freq, p.amp * amp, p.decay * decay, SoftAttack, glide);
    }
}

void AddChing(Samples& buffer, float start, float amp, float pitch, Rng& rng) {
    for (const Partial& p : ChingPartials)
        AddTone(buffer, start, p.freq * pitch, p.amp * amp * 0.6f, p.decay, StruckAttack);
    AddNoise(buffer, start, 0.01f, 0.3f * amp, 300, 9000, rng);
}

void AddSi(Samples& buffer, float start, float amp, float pitch) {
    for (const Partial& p : SiPartials) {
        AddTone(buffer, start, p.freq * pitch, p.amp * amp, p.decay, StruckAttack);
        // A slightly detuned copy makes the bell shimmer.
        AddTone(buffer, start, 1.0045f * p.freq * pitch, 0.7f * p.amp * amp, 1.1f * p.decay, StruckAttack);
    }
    AddTone(buffer, start, 7100 * pitch, 0.25f * amp, 90, StruckAttack);
}

void AddNoise(Samples& buffer, float start, float length, float amp, float decay, float lowPass, Rng& rng) {
    const int first = IndexAt(start);
    // The length only caps the noise, with 0.3 s to spare, while the decay shapes it. A ching may
    // take 0.31 s, but its decay of 300 ends it after about 0.025 s.
    const int count = std::min(CeilToInt((length + 0.3f) * Rate), AudibleLength(buffer, first, decay, 0));
    LowPassedNoise noise(rng);
    noise.SetCutOff(lowPass);
    for (int i = 0; i < count; ++i) buffer[first + i] += std::exp(-decay * i / Rate) * amp * noise.Next();
}

void AddSwish(Samples& buffer, float low, float high, float amp, Rng& rng) {
    LowPassedNoise noise(rng);
    for (int i = 0; i < Count(buffer); ++i) {
        // The clamp also keeps a rounding error below zero out of the square root that follows.
        const float swell = Clamp01(std::sin(Pi * i / Count(buffer)));
        noise.SetCutOff(Lerp(low, high, swell));
        buffer[i] += swell * std::sqrt(swell) * amp * noise.Next();
    }
}

Samples Reverb(const Samples& dry, float wet) {
    Samples hall(dry.size() + ReverbTail);
    // The unrelated delays, 713, 890, 986 and 1049 samples, keep the echoes from piling up into
    // one audible pitch.
    for (const float delay : {0.0297f, 0.0371f, 0.0411f, 0.0437f}) AddComb(dry, delay, hall);
    for (const float delay : {0.005f, 0.0017f}) AllPass(hall, delay);
    for (int i = 0; i < Count(hall); ++i) hall[i] = (i < Count(dry) ? dry[i] : 0) + wet * hall[i];
    return hall;
}

void Normalise(Samples& buffer, float peak, float silence) {
    float loudest = 0;
    for (const float sample : buffer) loudest = std::max(loudest, std::abs(sample));
    // Leaves near silence alone, which also avoids dividing by zero.
    if (loudest <= silence) return;
    const float scale = peak / loudest;
    for (float& sample : buffer) sample *= scale;
}

void FadeOut(Samples& buffer, int samples) {
    const int fade = std::min(Count(buffer), samples);
    // Counts back from the end: the last sample is multiplied by 0, the one before it by 1 / fade.
    for (int k = 0; k < fade; ++k) buffer[buffer.size() - 1 - k] *= static_cast<float>(k) / fade;
}

void Finish(Samples& buffer) {
    Normalise(buffer, 0.85f, 0.00001f);
    FadeOut(buffer, FadeOutSamples);
}

} // namespace quendari::synth
