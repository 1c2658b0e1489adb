/*
 * Plays synthetic clips through the mixer and measures the recorded output: peaks for loudness,
 * and the largest step between neighbouring samples for clicks. A MixerOutput adds each Record to
 * what it already holds, so times given to PeakBetween count from its first recording.
 */
#include "base/maths.hpp"
#include "support/engine/mixer_output.hpp"

#include <gtest/gtest.h>

namespace quendari::platform {
namespace {

constexpr int ClipRate = 24000;
// A voice in the middle reaches each side at 1/√2 of its volume, so expected peaks are scaled by
// this.
constexpr float Centre = 0.7071f;

template <class Shape>
SharedClip ClipOf(double seconds, Shape shape) {
    AudioClip clip{.rate = ClipRate};
    for (int i = 0; i < seconds * ClipRate; ++i) clip.samples.push_back(shape(static_cast<float>(i) / ClipRate));
    return std::make_shared<AudioClip>(std::move(clip));
}

SharedClip Sine(float hz, double seconds) {
    return ClipOf(seconds, [hz](float t) { return std::sin(Tau * hz * t); });
}

TEST(Mixer, AVoiceHasItsVolumePanAndPitch) {
    Mixer mixer;
    // At double pitch the clip of 1 s lasts 0.5 s and sounds at 200 Hz. It is therefore still
    // playing at 0.49 s and over by 0.6 s.
    mixer.Start(3, Sine(100, 1), {.volume = 0.5f, .pitch = 2, .pan = -1});
    MixerOutput heard;
    heard.Record(mixer, 0.49);
    EXPECT_TRUE(mixer.IsPlaying(3));
    heard.Record(mixer, 0.11);
    EXPECT_FALSE(mixer.IsPlaying(3));

    EXPECT_NEAR(Peak(heard.left), 0.5f, 0.001f);
    EXPECT_EQ(Peak(heard.right), 0);
    EXPECT_NEAR(LargestStep(heard.left), 0.5f * Tau * 200 / Mixer::Rate, 0.001f);
    EXPECT_EQ(PeakBetween(heard.left, 0.51, 0.6), 0);
}

TEST(Mixer, ALoudMomentIsTurnedDownWithoutACrackle) {
    Mixer mixer;
    const SharedClip tone = Sine(100, 0.5);
    for (int voice = 0; voice < Mixer::Voices; ++voice) mixer.Start(voice, tone, {});
    MixerOutput heard;
    heard.Record(mixer, 1);
    EXPECT_LE(Peak(heard.left), 1);
    // The sum must be turned down only as far as needed, not muffled.
    EXPECT_GT(PeakBetween(heard.left, 0.2, 0.4), 0.9f);
    // Clipping would leave the slopes eleven times as steep as a full-scale sine's.
    EXPECT_LT(LargestStep(std::span(heard.left).subspan(Mixer::Rate / 100)), 2 * Tau * 100 / Mixer::Rate);

    // The crowd of tones ended half a second before, so a single voice must be back at its normal
    // level.
    mixer.Start(0, tone, {});
    EXPECT_NEAR(Peak(MixerOutput().Record(mixer, 0.1).left), Centre, 0.001f);
}

TEST(Mixer, AVoiceThatIsCutOffDoesNotClick) {
    Mixer mixer;
    mixer.Start(0, Sine(1, 1), {});
    MixerOutput heard;
    // Stops at the crest of the 1 Hz sine, where a bare cut would drop by about 0.7 in one sample.
    heard.Record(mixer, 0.25);
    mixer.Start(0, ClipOf(0.1, [](float) { return 0.0f; }), {});
    heard.Record(mixer, 0.05);
    EXPECT_LT(LargestStep(heard.left), 0.02f);
    EXPECT_EQ(heard.left.back(), 0);
    EXPECT_TRUE(mixer.IsPlaying(0));
}

TEST(Mixer, TheLoopFadesInAndJoinsWithoutASeam) {
    Mixer mixer;
    // The clip holds ten whole periods, so its end meets its start. Halfway through the fade of 1
    // s the level is 0.5 * 0.5 = 0.25.
    mixer.PlayLoop(ClipOf(0.1, [](float t) { return std::cos(Tau * 100 * t); }), 0.5f, 1);
    const MixerOutput heard = MixerOutput().Record(mixer, 1.5);
    EXPECT_NEAR(PeakBetween(heard.left, 0.49, 0.5), 0.25f * Centre, 0.01f);
    EXPECT_NEAR(PeakBetween(heard.left, 1.1, 1.5), 0.5f * Centre, 0.001f);
    EXPECT_LT(LargestStep(heard.left), 0.005f);
}

TEST(Mixer, TheLoopResumesWhereItPausedEvenInAFloodOfEffects) {
    Mixer mixer;
    // Each sample's value is its own time in the clip, so the output level reveals the playing
    // position.
    const SharedClip clock = ClipOf(1, [](float t) { return t; });
    mixer.PlayLoop(clock, 1, 0);
    MixerOutput().Record(mixer, 0.3);

    const SharedClip effect = Sine(100, 0.01);
    // These starts pile up with no mixing in between, and the pause after them must still take
    // effect.
    for (int i = 0; i < 1000; ++i) mixer.Start(0, effect, {});
    mixer.PauseLoop();
    EXPECT_EQ(PeakBetween(MixerOutput().Record(mixer, 0.4).left, 0.1, 0.4), 0);
    EXPECT_FALSE(mixer.IsPlaying(0));

    // It goes on from 0.3 s into the clip, fading in afresh over a second.
    mixer.PlayLoop(clock, 1, 1);
    MixerOutput resumed;
    // After 0.1 s the clip is at 0.4 and the fade at 0.1. After 0.5 s they are at 0.8 and 0.5.
    EXPECT_NEAR(resumed.Record(mixer, 0.1).left.back() / Centre, 0.1f * 0.4f, 0.005f);
    EXPECT_NEAR(resumed.Record(mixer, 0.4).left.back() / Centre, 0.5f * 0.8f, 0.005f);
}

} // namespace
} // namespace quendari::platform
