/*
 * Drives the game's sound player against an output that records what it is told to play, with time
 * moved on by hand through a scheduler. Tests request effects or music, tick the scheduler where
 * something is delayed, then inspect the recorded clips, voices, volumes and counts. Work that
 * takes real time, such as preparing the music, is run as a task to its end before the results are
 * read. Files go to a temporary folder and log messages are captured, so failures can be checked
 * by their text.
 */
#include "art/sound/game_audio.hpp"

#include "art/sound/feedback_settings.hpp"
#include "art/sound/haptics.hpp"
#include "art/sound/wav.hpp"
#include "base/preferences.hpp"
#include "base/storage.hpp"
#include "base/text.hpp"
#include "support/art/recorded_audio.hpp"
#include "support/base/captured_log.hpp"
#include "support/base/temporary_folder.hpp"
#include "support/engine/mixer_output.hpp"

#include <gmock/gmock.h>

#include <thread>

namespace quendari {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct GameAudioTest : testing::Test {
    CapturedLog log;
    TemporaryFolder folder;
    // The order matters: the output takes its clock from the scheduler, and the player takes both,
    // so each has to be built after what it uses.
    Scheduler scheduler;
    RecordedAudio out{scheduler.RealClock()};
    GameAudio audio{out, scheduler};

    // Ticks at 60 frames per simulated second, but also sleeps for a real millisecond each time so
    // that work outside the ticks can get ahead. There is no time limit, so the task has to end by
    // itself.
    void Finish(Task task) {
        TaskScope scope(scheduler);
        scope.Start(std::move(task));
        while (scope.Busy()) {
            scheduler.Tick(1.0 / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    Task MusicReady() {
        const auto ready = [this] { return audio.MusicData() != nullptr; };
        co_await Until(ready);
    }
};

TEST_F(GameAudioTest, ARepeatWithinTheGapIsDroppedWithoutRestartingTheGap) {
    audio.Play(Sfx::Coin);
    scheduler.Tick(0.02);
    audio.Play(Sfx::Coin);
    EXPECT_EQ(audio.Played(), 1);
    // Now 0.04 s after the first coin but only 0.02 s after the dropped one. The coin is heard,
    // which shows that a dropped repeat does not count as the last play.
    scheduler.Tick(0.02);
    audio.Play(Sfx::Coin);
    // A delay of 0 plays at once and ignores the gap. The one of 0.01 s comes due in the next
    // tick, and the one of 1 s is still waiting when everything pending is cancelled.
    audio.PlayAfter(0, Sfx::Coin);
    audio.PlayAfter(0.01f, Sfx::Coin);
    audio.PlayAfter(1, Sfx::Coin);
    EXPECT_EQ(audio.Played(), 3);
    scheduler.Tick(0.02);
    EXPECT_EQ(audio.Played(), 4);

    audio.CancelPending();
    // Two seconds pass, well beyond the time at which the cancelled coin was due.
    for (int frame = 0; frame < 120; ++frame) scheduler.Tick(1.0 / 60);
    EXPECT_EQ(audio.Played(), 4);
}

TEST_F(GameAudioTest, RecordingsVaryAndNeverRepeatButSynthesisedNotesStayInTune) {
    // Delayed plays are not subject to the gap, so all 200 start in the same instant.
    for (int play = 0; play < 200; ++play) audio.PlayAfter(0, Sfx::Coin);
    std::set<std::string> variants;
    std::set<float> pitches;
    for (std::size_t i = 1; i < out.started.size(); ++i) {
        EXPECT_NE(out.started[i].clip, out.started[i - 1].clip);
        variants.insert(out.started[i].clip);
        pitches.insert(out.started[i].settings.pitch);
    }
    EXPECT_THAT(variants, ElementsAre("coin", "coin_2", "coin_3"));
    // The set is sorted, so its ends are the lowest and highest pitch drawn. The tolerance allows
    // for 200 draws not quite reaching the limits.
    EXPECT_NEAR(*pitches.begin(), 0.975f, 0.0051f);
    EXPECT_NEAR(*pitches.rbegin(), 1.025f, 0.0051f);

    // A synthesised sound keeps exactly the pitch asked for, while the out of range 9 and -9 are
    // limited to 1 and -1.
    audio.Play(Sfx::Ching, 9, 1.2f, 0, -9);
    EXPECT_THAT(out.started.back().settings, testing::FieldsAre(1, 1.2f, -1));
}

TEST_F(GameAudioTest, AnIdleVoiceIsPreferredAndTheOldestIsCutOff) {
    // The first 16 plays fill voices 0 to 15, and the seventeenth has to take over voice 0.
    for (int play = 0; play < 17; ++play) audio.PlayAfter(0, Sfx::Tap);
    EXPECT_EQ(out.started.back().voice, 0);
    out.playing[9] = false;
    audio.PlayAfter(0, Sfx::Tap);
    EXPECT_EQ(out.started.back().voice, 9);
    // The search goes on from the voice used last, so 10 follows 9.
    audio.PlayAfter(0, Sfx::Tap);
    EXPECT_EQ(out.started.back().voice, 10);
}

TEST_F(GameAudioTest, TheSwitchesSilenceWhatTheyShouldAndAreRemembered) {
    MemoryStorage storage;
    Preferences preferences(storage);
    Haptics haptics;
    FeedbackSettings settings(audio, haptics, preferences);
    audio.StartMusic();
    Finish(MusicReady());
    EXPECT_FLOAT_EQ(out.loopVolume, 0.8f * 0.22f);

    settings.SetSound(false);
    audio.Play(Sfx::Tap);
    EXPECT_EQ(out.loopVolume, 0);
    EXPECT_THAT(out.started, IsEmpty());
    settings.SetSound(true);
    settings.SetMusic(true);
    // One start came from StartMusic, so the two switches together add only one more.
    EXPECT_EQ(out.loopStarts, 2);

    audio.SetHidden(true);
    EXPECT_EQ(out.loopVolume, 0);
    // Switched off while hidden, the music has to stay off when the game is shown again, whereas
    // effects come back.
    settings.SetMusic(false);
    audio.SetHidden(false);
    audio.Play(Sfx::Tap);
    EXPECT_EQ(out.loopVolume, 0);
    EXPECT_EQ(audio.Played(), 1);

    settings.SetSound(false);
    settings.SetVibration(false);
    // Fresh objects over the same storage show that the choices were saved, and that constructing
    // the settings applies them to the audio and haptics.
    Preferences reread(storage);
    GameAudio nextAudio(out, scheduler);
    Haptics nextHaptics;
    const FeedbackSettings next(nextAudio, nextHaptics, reread);
    EXPECT_TRUE(nextAudio.Muted());
    EXPECT_FALSE(nextAudio.MusicOn());
    EXPECT_FALSE(nextHaptics.Enabled());
}

TEST_F(GameAudioTest, ADamagedClipCostsOneWarningAndIsSilent) {
    const float click[] = {1};
    Files::Write(folder.Path() + "coin.wav", "RIFF, and then rubbish");
    // There is no plain card_fan.wav beside it, so a numbered variant has to be found on its own.
    Files::Write(folder.Path() + "card_fan_12.wav", Wav(click, 24000, 1));
    GameAudio sparse(out, scheduler, folder.Path());
    sparse.PlayAfter(0, Sfx::Coin);
    sparse.PlayAfter(0, Sfx::Coin);

    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("coin.wav")));
    // The unreadable clip is replaced by 480 zero samples, and it is not counted as a sampled kind
    // below.
    EXPECT_EQ(sparse.Clip(Sfx::Coin)->samples, std::vector<float>(480));
    EXPECT_EQ(sparse.Clip(Sfx::CardFan)->name, "card_fan_12");
    EXPECT_EQ(sparse.SampleKinds(), 1);
}

TEST_F(GameAudioTest, TheExportWaitsForTheMusicAndNoFileIsSilentOrClipped) {
    audio.StartMusic();
    Finish(audio.ExportWav(folder.Path() + "sounds"));
    EXPECT_THAT(log.errors, IsEmpty());
    EXPECT_EQ(audio.SampleKinds(), 24);
    // Runs one past the last effect, and that extra turn checks the music file. A missing file
    // reads as an empty string, which is no valid WAV and so fails by name.
    for (int number = 0; number <= SfxCount; ++number) {
        const std::string_view name = number < SfxCount ? NameOf(static_cast<Sfx>(number)) : "Music";
        const auto clip = ReadWav(Files::Read(Cat(folder.Path(), "sounds/", name, ".wav")).value_or(""));
        ASSERT_TRUE(clip) << name;
        EXPECT_NEAR(Peak(clip->samples), 0.7f, 0.25f) << name;
    }
}

TEST_F(GameAudioTest, AnExportThatFallsShortSaysSoAndReturns) {
    Finish(audio.ExportWav(folder.Path()));
    // The first export wrote Win.wav into the folder although the music was missing. That file now
    // stands where this path needs a folder, so the second export cannot be created.
    Finish(audio.ExportWav(folder.Path() + "Win.wav/sounds"));
    EXPECT_THAT(log.errors, ElementsAre("[SMOKE] music loop was not ready when sounds were exported",
                                        HasSubstr("[SMOKE] sounds could not be exported")));
}

} // namespace
} // namespace quendari
