#pragma once

#include <vector>

namespace quendari {
class Rng;
}

/// The building blocks of the synthesised effects. Each adds into a mono buffer; times are in seconds, frequencies in
/// hertz, and a decay of d shrinks a sound by the factor e every 1/d seconds.
namespace quendari::synth {

inline constexpr int Rate = 24000;

using Samples = std::vector<float>;

Samples Buffer(float seconds);
int IndexAt(float seconds);

/// One sine partial. `glide` is the share by which its pitch changes in a second.
void AddTone(Samples& buffer, float start, float freq, float amp, float decay, float attack, float glide = 0);
void AddBellNote(Samples& buffer, float start, float freq, float amp, float decay);
void AddSoftNote(Samples& buffer, float start, float freq, float amp, float decay, float glide = 0);
void AddChing(Samples& buffer, float start, float amp, float pitch, Rng& rng);
/// The si, the small Burmese bell.
void AddSi(Samples& buffer, float start, float amp, float pitch);
void AddNoise(Samples& buffer, float start, float length, float amp, float decay, float lowPass, Rng& rng);
/// Noise that swells and brightens towards the middle of the buffer.
void AddSwish(Samples& buffer, float low, float high, float amp, Rng& rng);

/// The dry sound in a small hall, 0.7 s longer.
Samples Reverb(const Samples& dry, float wet);
/// Scales to the given peak, unless the loudest sample is no more than `silence`.
void Normalise(Samples& buffer, float peak, float silence);
/// Fades the last `samples` samples linearly to silence.
void FadeOut(Samples& buffer, int samples);
/// Normalises, and fades the last 50 ms out.
void Finish(Samples& buffer);

} // namespace quendari::synth
