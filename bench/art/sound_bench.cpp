/*
 * Measures what sound costs in three places: starting up and making the effects on the main
 * thread, building the music step by step, and mixing. The first two look for the worst single
 * step, as one long step would hold up a frame. Mixing is timed over a whole second of sound and
 * then checked for allocations with the counter that allocations.hpp keeps for this thread.
 */
#include "allocations.hpp"
#include "art/sound/game_audio.hpp"
#include "art/sound/music_kit.hpp"
#include "engine/platform/mixer.hpp"
#include "report.hpp"

using namespace quendari;
using namespace quendari::bench;

namespace {

/// What sound costs the main thread before the first picture, and in its worst frame after that.
void StartUp() {
    const double start = CpuMilliseconds();
    Scheduler scheduler;
    platform::Mixer mixer;
    GameAudio audio(mixer, scheduler);
    audio.Warm();
    audio.StartMusic();
    scheduler.Tick(0);
    Report("sound: main thread before the first frame", CpuMilliseconds() - start, 1, "ms");

    double worst = 0;
    // Ticks at 60 frames a second until the music exists and the scheduler no longer asks to be
    // woken at once.
    while (!audio.MusicData() || scheduler.SecondsToNextWake() == 0) {
        worst = std::max(worst, MedianCpuMilliseconds(1, [&] { scheduler.Tick(1.0 / 60); }));
    }
    Report("sound: worst frame while the effects are made", worst, 16, "ms");
}

void MusicInSteps() {
    MusicKit::LoopInSteps steps = MusicKit::MakeLoopInSteps();
    double worst = 0;
    for (int step = 0; step <= MusicKit::Bars; ++step) {
        worst = std::max(worst, MedianCpuMilliseconds(1, [&] { steps.Next(); }));
    }
    Report("sound: worst step of the music, as the browser makes it", worst, 16, "ms");
}

void Mixing() {
    const auto music =
        std::make_shared<platform::AudioClip>(platform::AudioClip{"", MusicKit::Rate, MusicKit::MakeLoop()});
    platform::Mixer mixer;
    mixer.PlayLoop(music, 0.2f, 2);
    for (int voice = 0; voice < platform::Mixer::Voices; ++voice)
        mixer.Start(voice, music, {.pitch = 0.9f + 0.02f * voice});
    // One second of stereo sound, two floats a sample. Rendering it in 5 ms would be 5 / 1000 of a
    // core, or 0.5 %, hence the division by 10.
    std::vector<float> second(2 * platform::Mixer::Rate);
    const double milliseconds = MedianCpuMilliseconds(21, [&] { mixer.Render(second); });
    Report("sound: mixing 16 voices and music", milliseconds / 10, 1, "% of a core");

    // The audio device's thread must never wait for the allocator's lock, not even while orders come in.
    const std::size_t before = allocations;
    // Blocks 0, 10, 20 pause the loop and blocks 5, 15, 25 start it again, so both orders fall
    // between renders.
    for (int block = 0; block < 100; ++block) {
        mixer.Start(block % platform::Mixer::Voices, music, {.pan = 0.5f});
        if (block % 10 == 0) mixer.PauseLoop();
        if (block % 10 == 5) mixer.PlayLoop(music, 0.2f, 2);
        mixer.Render(std::span(second).first(2 * 1024));
    }
    Report("sound: allocations in the mixer's callback", static_cast<double>(allocations - before), 0, "");
}

} // namespace

int main() {
    StartUp();
    MusicInSteps();
    Mixing();
}
