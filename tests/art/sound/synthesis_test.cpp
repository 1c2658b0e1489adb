/*
 * Checks synthesised sound as numbers, from single tones and reverb up to whole effects, the music
 * loop and WAV files. Tones are compared with their formula sample by sample, effects by length,
 * peak and smoothness, and the loop by the strength of chosen frequencies at chosen steps. The WAV
 * tests write samples and read them back, so both directions have to agree on the format. Times
 * become sample positions through the synthesis rate.
 */
#include "art/sound/music_kit.hpp"
#include "art/sound/sound_kit.hpp"
#include "art/sound/wav.hpp"
#include "base/maths.hpp"
#include "support/engine/mixer_output.hpp"

#include <gmock/gmock.h>

#include <complex>
#include <numbers>

namespace quendari {
namespace {

using namespace std::string_literals;

/// The amplitude of one frequency over a tenth of a second.
double Strength(std::span<const float> samples, int first, double hz) {
    constexpr int Window = synth::Rate / 10;
    // Each sample is multiplied by a vector turning at the wanted frequency, so other frequencies
    // largely cancel out. A sine of amplitude A adds up to about A * Window / 2, which the factor
    // of 2 / Window undoes. The whole window has to lie within the samples.
    std::complex<double> sum;
    for (int i = 0; i < Window; ++i) {
        sum += std::polar(1.0, 2 * std::numbers::pi * hz * i / synth::Rate) * double{samples[first + i]};
    }
    return 2 * std::abs(sum) / Window;
}

TEST(Synth, AToneFollowsItsFormulaUntilItIsInaudible) {
    for (const float glide : {0.0f, -0.04f}) {
        synth::Samples buffer = synth::Buffer(3);
        synth::AddTone(buffer, 0.1f, 1568, 0.5f, 3, 0.02f, glide);
        double phase = 0;
        double worst = 0;
        // The tone starts at 0.1 s, which is sample 2400, so index i counts from its onset.
        for (int i = 0; i + 2400 < Count(buffer); ++i) {
            const double t = i / 24000.0;
            const double envelope = std::exp(-3 * t) * std::min(1.0, t / 0.02);
            // The phase is summed step by step because the frequency glides, and a single product
            // of time and current frequency would give a different curve. It advances before the
            // sine is taken.
            phase += 2 * std::numbers::pi * 1568 * (1 + glide * t) / 24000;
            // Below 0.0005 the tone is cut to exact silence, but not during the attack, which also
            // starts from zero. With a decay of 3 this happens after about 2.53 s, so the 3 s
            // buffer reaches it.
            const double expected = t > 0.02 && envelope < 0.0005 ? 0 : 0.5 * envelope * std::sin(phase);
            worst = std::max(worst, std::abs(buffer[i + 2400] - expected));
        }
        EXPECT_LT(worst, 1e-6) << glide;
    }
}

TEST(Synth, WhatIsTooHighOrTooLateAddsNothing) {
    synth::Samples buffer = synth::Buffer(0.01f);
    // 11520 Hz is still under half of the 24000 Hz rate, yet it is already left out. The second
    // tone starts at 0.02 s, after the 0.01 s buffer has ended.
    synth::AddTone(buffer, 0, 11520, 1, 1, 0.002f);
    synth::AddTone(buffer, 0.02f, 440, 1, 1, 0.002f);
    // Finishing a silent buffer has to leave plain zeros, and a NaN would fail the check too.
    synth::Finish(buffer);
    EXPECT_THAT(buffer, testing::Each(0));
}

TEST(Synth, TheFirstEchoComesAfterTheShortestComb) {
    // A single sample of 1 goes in, so what comes out is the reverb's own response. The tail adds
    // 16800 samples, which is 0.7 s.
    const synth::Samples hall = synth::Reverb({1}, 0.5f);
    ASSERT_EQ(hall.size(), 16801u);
    EXPECT_EQ(hall[0], 1);
    EXPECT_EQ(Peak(std::span(hall).subspan(1, 712)), 0);
    EXPECT_FLOAT_EQ(hall[713], 0.5f * 0.25f * 0.7f * 0.7f);
}

TEST(SoundKit, EveryRecipeHasItsLengthLevelAndQuietEnd) {
    // Most lengths are the dry sound plus the 16800 samples of tail: YourTurn is 1.3 s, so 31200 +
    // 16800 = 48000. Ching has no tail.
    const std::pair<Sfx, std::size_t> lengths[] = {
        {Sfx::Ching, 12000},  {Sfx::YourTurn, 48000}, {Sfx::Purchase, 38400}, {Sfx::PassGo, 43200},
        {Sfx::Whoosh, 28800}, {Sfx::Whistle, 34800},  {Sfx::Hotel, 52800},    {Sfx::Doubles, 36000},
        {Sfx::Deal, 38400},   {Sfx::Warning, 31201},  {Sfx::Bankrupt, 55200}, {Sfx::Win, 74401}};
    for (const auto& [sfx, length] : lengths) {
        const platform::AudioClip clip = SoundKit::Make(sfx);
        SCOPED_TRACE(clip.name);
        ASSERT_EQ(clip.samples.size(), length);
        EXPECT_FLOAT_EQ(Peak(clip.samples), 0.85f);
        EXPECT_EQ(clip.samples.back(), 0);
    }
    // Making it twice has to give identical samples. Comparing inside EXPECT_TRUE avoids printing
    // both vectors on failure.
    EXPECT_TRUE(SoundKit::Make(Sfx::Whoosh).samples == SoundKit::Make(Sfx::Whoosh).samples);
}

TEST(SoundKit, NoEffectClicksWhereItsDrySoundEnds) {
    // Each effect's dry sound lasts as long as its buffer, and the reverb rings on after it: no step from one sample
    // to the next within 10 ms of that end may be far larger than the steps of the 20 ms leading up to it.
    const std::pair<Sfx, float> dryEnds[] = {{Sfx::Ching, 0.5f},   {Sfx::YourTurn, 1.3f}, {Sfx::Purchase, 0.9f},
                                             {Sfx::PassGo, 1.1f},  {Sfx::Whoosh, 0.5f},   {Sfx::Whistle, 0.75f},
                                             {Sfx::Hotel, 1.5f},   {Sfx::Doubles, 0.8f},  {Sfx::Deal, 0.9f},
                                             {Sfx::Warning, 0.6f}, {Sfx::Bankrupt, 1.6f}, {Sfx::Win, 2.4f}};
    constexpr int Near = synth::Rate / 100;
    constexpr int Before = synth::Rate / 50;
    for (const auto& [sfx, seconds] : dryEnds) {
        const std::vector<float> samples = SoundKit::Make(sfx).samples;
        // Measuring a real buffer gives the same rounding from seconds to samples as the synthesis
        // uses.
        const int end = Count(synth::Buffer(seconds));
        const auto step = [&](int i) { return std::abs(samples[i] - samples[i - 1]); };
        double typical = 0;
        for (int i = end - Near - Before; i < end - Near; ++i) typical += step(i) / Before;
        // Holds the position of the largest step rather than its size, so that a failure can tell
        // where the jump is. The search stops at the end of the samples, since Ching ends with its
        // dry sound.
        int worst = end - Near;
        for (int i = worst; i < std::min(end + Near, Count(samples)); ++i) worst = step(i) > step(worst) ? i : worst;
        EXPECT_LT(step(worst), 5 * typical) << NameOf(sfx) << " jumps " << step(worst) << " at " << worst - end;
    }
}

TEST(MusicKit, TheScaleWrapsIntoOctaves) {
    // The scale has five degrees. Degree 4 is 392 * 5 / 3 = 653.33 in octave 1, so degree 9 is
    // that doubled, and degree -1 is degree 4 of the octave below.
    EXPECT_DOUBLE_EQ(MusicKit::Pitch(0, 1), 392);
    EXPECT_NEAR(MusicKit::Pitch(4, -1), 163.33, 0.01);
    EXPECT_NEAR(MusicKit::Pitch(9, 1), 1306.67, 0.01);
    EXPECT_NEAR(MusicKit::Pitch(-1), 163.33, 0.01);
}

TEST(MusicKit, TheLoopPlaysItsTuneEchoesIntoRestsAndHasNoSeam) {
    const std::vector<float> loop = MusicKit::MakeLoop();
    ASSERT_EQ(loop.size(), 1'212'672u);
    EXPECT_FLOAT_EQ(Peak(loop), 0.5f);

    const auto at = [](int bar, int step) { return (bar * MusicKit::StepsPerBar + step) * MusicKit::StepSamples; };
    // The note has to sound on step 2 and be nearly absent one step earlier, which pins down its
    // timing as well as its pitch.
    EXPECT_GT(Strength(loop, at(8, 2), 1306.67), 20 * Strength(loop, at(8, 1), 1306.67));
    // The last note of bar 7 is on step 4, and its second echo three steps later.
    EXPECT_GT(Strength(loop, at(7, 7), 784), 2 * Strength(loop, at(7, 7) - synth::Rate / 10, 784));

    // The last two samples and the first, in the order they are heard when the loop repeats. The
    // step across the seam has to be almost the same as the one before it, or each repeat would
    // click.
    const std::vector<float> join{loop[loop.size() - 2], loop.back(), loop[0]};
    EXPECT_GT(std::abs(loop[0]), 0.001f) << "the last notes should ring on into the first bar";
    EXPECT_NEAR(join[2] - join[1], join[1] - join[0], 0.0005f);
}

TEST(Wav, WritesTheHeaderAndTruncatedClampedSamples) {
    const float samples[] = {1, -1, 2, -2, 0.99999f, 0};
    // Full scale is 32767, so -1 becomes -32767 while -2 is clamped to -32768, and 0.99999 gives
    // 32766.67, cut to 32766. The s suffix keeps the zero bytes that would otherwise end the
    // string.
    EXPECT_EQ(Wav(samples, 24000, 2), "RIFF\x30\0\0\0WAVEfmt \x10\0\0\0\1\0\2\0\xC0\x5D\0\0\0\x77\1\0\4\0\x10\0"
                                      "data\x0C\0\0\0\xFF\x7F\x01\x80\xFF\x7F\x00\x80\xFE\x7F\0\0"s);
    EXPECT_EQ(Wav({}, 24000, 1).size(), 44u);
}

TEST(Wav, ReadsStereoAsMonoAndRefusesEveryTruncation) {
    // Two stereo frames, which average to 0.5 and -0.5. The tolerance covers the rounding to 16
    // bits.
    const float samples[] = {1, 0, -0.5f, -0.5f};
    const std::string file = Wav(samples, 44100, 2);
    const auto clip = ReadWav(file);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->rate, 44100);
    EXPECT_THAT(clip->samples, testing::Pointwise(testing::FloatNear(0.0001f), {0.5f, -0.5f}));

    // Covers every shorter length from the empty string on, so a cut in the header or in the data
    // is refused alike.
    for (std::size_t length = 0; length < file.size(); ++length)
        EXPECT_FALSE(ReadWav(file.substr(0, length))) << length;
    EXPECT_FALSE(ReadWav(Wav(samples, 44100, 0)));
    EXPECT_FALSE(ReadWav(Wav(samples, 0, 1)));
}

} // namespace
} // namespace quendari
