/*
 * Makes the music loop a step at a time, one step each frame, and returns the samples once a step
 * delivers them.
 */
#include "art/sound/music_render.hpp"

#include "art/sound/music_kit.hpp"

namespace quendari {

TaskOf<std::vector<float>> RenderMusic() {
    for (MusicKit::LoopInSteps steps = MusicKit::MakeLoopInSteps();;) {
        co_await NextFrame();
        if (std::optional<std::vector<float>> loop = steps.Next()) co_return std::move(*loop);
    }
}

} // namespace quendari
