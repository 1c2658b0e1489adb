/*
 * Synthesises the loop by adding decaying sine partials into one buffer of fixed length.
 * LoopInSteps::Next allocates the buffer, renders one bar per call, then normalises the whole and
 * moves it out; MakeLoop drives the same steps in one go. Since Tone only adds, and wraps at the
 * end, a late bar can ring into bars already rendered, so the level can be set only after the last
 * one.
 */
#include "art/sound/music_kit.hpp"

#include "art/sound/damped_sine.hpp"
#include "art/sound/synth.hpp"
#include "base/maths.hpp"

#include <algorithm>

namespace quendari::MusicKit {
namespace {

using Loop = std::vector<float>;

constexpr double BaseHz = 196;
constexpr double Scale[] = {1, 9.0 / 8, 5.0 / 4, 3.0 / 2, 5.0 / 3};
constexpr double HighestPartial = 0.45 * Rate;
constexpr double Inaudible = 0.0004;

constexpr int Rest = -1;
// clang-format off
constexpr int Melody[Bars][StepsPerBar] = {
    {0, 2, 3, 2, 4, 3, 2, Rest},
    {3, 4, 5, 4, 3, 2, 3, Rest},
    {5, 4, 3, 2, 3, 2, 0, Rest},
    {2, 0, 1, 0, Rest, Rest, Rest, Rest},

    {0, 2, 3, 2, 4, 3, 2, Rest},
    {3, 4, 5, 4, 3, 2, 3, Rest},
    {5, 7, 8, 7, 5, 4, 5, Rest},
    {4, 3, 2, 3, 5, Rest, Rest, Rest},

    {7, 8, 9, 8, 7, 5, 7, Rest},
    {8, 7, 5, 4, 5, 7, 5, Rest},
    {4, 5, 7, 5, 4, 3, 4, Rest},
    {3, 2, 3, 4, 3, Rest, Rest, Rest},

    {0, 2, 3, 2, 4, 3, 2, Rest},
    {3, 4, 5, 4, 3, 2, 3, Rest},
    {5, 4, 3, 2, 3, 4, 3, 2},
    {0, Rest, 2, Rest, 0, Rest, Rest, Rest},
};

/// One note for each half of a bar.
constexpr int Bass[Bars][2] = {
    {0, 3}, {0, 3}, {0, 2}, {0, 0},
    {0, 3}, {0, 3}, {0, 2}, {3, 0},
    {4, 2}, {4, 2}, {3, 1}, {3, 3},
    {0, 3}, {0, 3}, {0, 2}, {0, 0},
};
// clang-format on

constexpr double Accents[StepsPerBar] = {1, 0.68, 0.82, 0.68, 1, 0.68, 0.82, 0.68};

/// What rings past the end of the loop goes on at its beginning, so there is no seam.
void Tone(Loop& loop, int start, double hz, double amp, double decay, double attack) {
    // The limit is 10800 Hz, because partials above half the rate, 12000 Hz, would fold back as
    // false lower tones. Melody degree 9 sounds at 1306.7 Hz, so its partial at 9.2 times that,
    // about 12021 Hz, is left out.
    if (hz >= HighestPartial) return;
    const int attackSamples = static_cast<int>(attack * Rate);
    // Solves amp * e^(-decay * t) = Inaudible for t: an amp of 0.2 with a decay of 5.5 rings for
    // ln(500) / 5.5, about 1.13 s.
    const int ringSamples = static_cast<int>(std::log(amp / Inaudible) / std::max(0.1, decay) * Rate);
    // Capped at one loop length, so a tone never adds to the same sample twice.
    const int length = std::min(ringSamples + attackSamples, Count(loop));
    const double onsetPerSample = 1.0 / std::max(1, attackSamples);

    DampedSine sine(hz, decay, Rate);
    for (int i = 0, at = Wrap(start, Count(loop)); i < length; ++i) {
        loop[at] += static_cast<float>(sine.Next() * std::min(1.0, i * onsetPerSample) * amp);
        if (++at == Count(loop)) at = 0;
    }
}

void Pattala(Loop& loop, int start, double hz, double amp) {
    Tone(loop, start, hz, amp, 5.5, 0.003);
    Tone(loop, start, 3.93 * hz, 0.22 * amp, 16, 0.001);
    Tone(loop, start, 2 * hz, 0.1 * amp, 8, 0.003);
    Tone(loop, start, 9.2 * hz, 0.04 * amp, 40, 0.0005);
}

void Pad(Loop& loop, int start, double hz, double amp) {
    Tone(loop, start, hz, amp, 1.6, 0.06);
    Tone(loop, start, 2 * hz, 0.25 * amp, 2.2, 0.06);
    Tone(loop, start, 1.003 * hz, 0.5 * amp, 1.6, 0.06);
}

// The partials at 1870 and 1878 Hz beat against each other 8 times a second.
void Si(Loop& loop, int start, double amp) {
    Tone(loop, start, 1870, 0.55 * amp, 3, 0.001);
    Tone(loop, start, 1878, 0.38 * amp, 3.3, 0.001);
    Tone(loop, start, 2915, 0.3 * amp, 4, 0.001);
}

void PattalaWithEchoes(Loop& loop, int start, double hz, double accent) {
    Pattala(loop, start, hz, 0.2 * accent);
    // The echoes follow one and a half and three steps later; those near the end of the loop land
    // at its beginning.
    Pattala(loop, start + 3 * StepSamples / 2, hz, 0.055 * accent);
    Pattala(loop, start + 3 * StepSamples, hz, 0.022 * accent);
}

Loop NewLoop() {
    return Loop(std::size_t{Bars} * StepsPerBar * StepSamples);
}

void RenderBar(Loop& loop, int bar) {
    const int barStart = bar * StepsPerBar * StepSamples;
    for (int step = 0; step < StepsPerBar; ++step) {
        if (Melody[bar][step] == Rest) continue;
        const double hz = Pitch(Melody[bar][step], 1);
        PattalaWithEchoes(loop, barStart + step * StepSamples, hz, Accents[step]);
        if (step == 0) Pattala(loop, barStart, hz / 2, 0.12);
    }
    Pad(loop, barStart, Pitch(Bass[bar][0], -1), 0.11);
    Pad(loop, barStart + StepsPerBar / 2 * StepSamples, Pitch(Bass[bar][1], -1), 0.11);
    if (bar % 4 == 0) Si(loop, barStart, 0.035);
}

} // namespace

double Pitch(int degree, int octaveShift) {
    const int note = Wrap(degree, Count(Scale));
    // Subtracting the note first leaves an exact multiple of five. Degree 7 is note 2, one octave
    // up: 196 * 5/4 * 2 = 490 Hz.
    return std::ldexp(Scale[note] * BaseHz, octaveShift + (degree - note) / Count(Scale));
}

std::optional<Loop> LoopInSteps::Next() {
    if (_bar == 0) _loop = NewLoop();
    if (_bar < Bars) {
        RenderBar(_loop, _bar++);
        return std::nullopt;
    }
    // Handing the loop over ends the object's use: _bar stays at Bars, so a further call would
    // render nothing new.
    synth::Normalise(_loop, 0.5f, 0.000001f);
    return std::move(_loop);
}

Loop MakeLoop() {
    for (LoopInSteps steps = MakeLoopInSteps();;) {
        if (std::optional<Loop> loop = steps.Next()) return std::move(*loop);
    }
}

} // namespace quendari::MusicKit
