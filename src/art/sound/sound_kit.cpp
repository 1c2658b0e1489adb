/*
 * Builds effects from recipes instead of recordings. Make looks up the recipe and Cook runs it:
 * the play function adds bells, tones or noise to a silent buffer of the recipe's length, the
 * reverb, if wanted, lengthens it, and Finish sets the level. IsSynth asks the other table,
 * Samples: an effect counts as synthesised when no recording is listed for it, whether or not it
 * has a recipe.
 */
#include "art/sound/sound_kit.hpp"

#include "base/maths.hpp"
#include "base/text.hpp"
#include "core/rules/rng.hpp"

#include <algorithm>
#include <numbers>

namespace quendari::SoundKit {
namespace {

using namespace synth;
using Wave = synth::Samples;

constexpr float A3 = 220, C4 = 261.6f, E4 = 329.6f, G4 = 392, C5 = 523.3f, E5 = 659.3f, G5 = 784;
constexpr float C6 = 1046.5f, E6 = 1318.5f, G6 = 1568, Gs6 = 1661.2f, C7 = 2093;

constexpr int SeedOfFirstEffect = 1000;
/// The dry sound stops at the end of its buffer while the reverb rings on, often while it is still loud: 5 ms of
/// fade keep that stop from clicking.
constexpr int DryFadeSamples = Rate / 200;

struct Bell {
    float freq;
    float start;
    float amp;
    float decay;
};

void Ring(Wave& wave, std::initializer_list<Bell> bells) {
    for (const Bell& bell : bells) AddBellNote(wave, bell.start, bell.freq, bell.amp, bell.decay);
}

void Ching(Wave& wave, Rng& rng) {
    AddChing(wave, 0, 1, 1, rng);
}

// The second strike is softer and 0.3 % higher, so it does not sound like a copy of the first.
void YourTurn(Wave& wave, Rng&) {
    AddSi(wave, 0, 1, 1);
    AddSi(wave, 0.2f, 0.45f, 1.003f);
}

void Purchase(Wave& wave, Rng&) {
    Ring(wave, {{C6, 0, 0.55f, 6}, {G6, 0.09f, 0.5f, 6}, {C7, 0.18f, 0.45f, 5}});
}

void PassGo(Wave& wave, Rng&) {
    Ring(wave, {{C6, 0, 0.5f, 6}, {E6, 0.08f, 0.5f, 6}, {G6, 0.16f, 0.5f, 6}, {C7, 0.24f, 0.45f, 4}});
}

void Whoosh(Wave& wave, Rng& rng) {
    AddSwish(wave, 300, 1800, 0.9f, rng);
}

/// A police whistle: two close pipes, and a pea that rattles 26 times a second.
void Whistle(Wave& wave, Rng& rng) {
    double lowPhase = 0;
    double highPhase = 0;
    for (int i = 0; i < Count(wave); ++i) {
        const float t = static_cast<float>(i) / Rate;
        const float pea = Tau * 26 * t;
        const float tremolo = 0.75f + 0.25f * std::sin(pea + 1.2f);
        // Opens within 20 ms and closes between 0.62 and 0.7 s, before the buffer of 0.75 s ends.
        const float gate = Clamp01(t / 0.02f) * Clamp01((0.7f - t) / 0.08f);
        // The pea bends the pitch by up to 3.5 % either way. With a changing frequency the phase
        // has to be summed sample by sample; multiplying the current frequency by the time would
        // make it jump.
        const double radiansPerHertz = (1 + 0.035f * std::sin(pea)) * 2 * std::numbers::pi / Rate;
        lowPhase += 2900 * radiansPerHertz;
        highPhase += 3060 * radiansPerHertz;
        wave[i] += tremolo * gate * static_cast<float>(0.5 * std::sin(lowPhase) + 0.35 * std::sin(highPhase));
    }
    AddNoise(wave, 0, 0.7f, 0.08f, 1.5f, 6000, rng);
}

void Hotel(Wave& wave, Rng& rng) {
    Ring(wave, {{G5, 0, 0.42f, 6}, {C6, 0.07f, 0.45f, 6}, {E6, 0.14f, 0.48f, 6}, {G6, 0.21f, 0.5f, 6}});
    Ring(wave, {{C7, 0.3f, 0.55f, 3}});
    AddChing(wave, 0.3f, 0.6f, 1, rng);
    AddChing(wave, 0.44f, 0.45f, 1.12f, rng);
}

void Doubles(Wave& wave, Rng&) {
    Ring(wave, {{C6, 0, 0.45f, 6}, {E6, 0.06f, 0.45f, 6}, {G6, 0.12f, 0.45f, 6}, {C7, 0.18f, 0.45f, 6}});
}

void Deal(Wave& wave, Rng& rng) {
    Ring(wave, {{E6, 0, 0.55f, 6}, {Gs6, 0.11f, 0.55f, 6}});
    AddChing(wave, 0.2f, 0.4f, 1.05f, rng);
}

void Warning(Wave& wave, Rng&) {
    constexpr float Attack = 0.01f;
    // Two equal blasts, each of 220, 440 and 660 Hz, where the higher partials die away sooner.
    for (const float start : {0.0f, 0.24f}) {
        AddTone(wave, start, A3, 0.7f, 6, Attack);
        AddTone(wave, start, 2 * A3, 0.35f, 7, Attack);
        AddTone(wave, start, 3 * A3, 0.2f, 9, Attack);
    }
}

void Bankrupt(Wave& wave, Rng&) {
    AddSoftNote(wave, 0, G4, 0.6f, 3);
    AddSoftNote(wave, 0.32f, E4, 0.6f, 3);
    // The last note sinks by 4 % a second: in the 0.96 s left of the buffer it falls from 261.6 to
    // about 251.6 Hz.
    AddSoftNote(wave, 0.64f, C4, 0.7f, 1.8f, -0.04f);
}

void Win(Wave& wave, Rng&) {
    constexpr float ChordAt = 0.42f;
    Ring(wave, {{C5, 0, 0.5f, 3}, {E5, 0.12f, 0.5f, 3}, {G5, 0.24f, 0.5f, 3}});
    for (const float note : {C5, E5, G5, C6}) AddBellNote(wave, ChordAt, note, 0.38f, 1.4f);
    AddSi(wave, ChordAt, 0.35f, 1);
}

// The length is that of the dry sound. With reverb the clip is 0.7 s longer, so Win lasts 3.1 s
// rather than 2.4.
struct Recipe {
    Sfx sfx;
    float seconds;
    void (*play)(Wave&, Rng&);
    float wet; ///< 0 leaves the reverb and its tail out.
};

constexpr Recipe Recipes[] = {
    {Sfx::Ching, 0.5f, Ching, 0},           {Sfx::YourTurn, 1.3f, YourTurn, 0.28f},
    {Sfx::Purchase, 0.9f, Purchase, 0.22f}, {Sfx::PassGo, 1.1f, PassGo, 0.22f},
    {Sfx::Whoosh, 0.5f, Whoosh, 0.12f},     {Sfx::Whistle, 0.75f, Whistle, 0.18f},
    {Sfx::Hotel, 1.5f, Hotel, 0.3f},        {Sfx::Doubles, 0.8f, Doubles, 0.22f},
    {Sfx::Deal, 0.9f, Deal, 0.22f},         {Sfx::Warning, 0.6f, Warning, 0.18f},
    {Sfx::Bankrupt, 1.6f, Bankrupt, 0.3f},  {Sfx::Win, 2.4f, Win, 0.32f},
};

Wave Cook(const Recipe& recipe) {
    // A fixed seed for each effect makes its noise the same on every run: Ching, with the value
    // 24, gets 1024.
    Rng rng(SeedOfFirstEffect + static_cast<int>(recipe.sfx));
    Wave wave = Buffer(recipe.seconds);
    recipe.play(wave, rng);
    if (recipe.wet > 0) {
        // This must come before the reverb. Afterwards the end of the dry sound lies inside a
        // longer buffer, where the fade in Finish does not reach it.
        FadeOut(wave, DryFadeSamples);
        wave = Reverb(wave, recipe.wet);
    }
    Finish(wave);
    return wave;
}

} // namespace

bool IsSynth(Sfx sfx) {
    return std::none_of(Samples.begin(), Samples.end(), [sfx](const Sample& sample) { return sample.sfx == sfx; });
}

platform::AudioClip Make(Sfx sfx) {
    // The short silence stays in place when no recipe matches.
    platform::AudioClip clip{Cat("sfx-", NameOf(sfx)), Rate, Buffer(0.02f)};
    for (const Recipe& recipe : Recipes) {
        if (recipe.sfx == sfx) clip.samples = Cook(recipe);
    }
    return clip;
}

} // namespace quendari::SoundKit
