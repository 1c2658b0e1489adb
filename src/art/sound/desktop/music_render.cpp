/*
 * Renders the music loop on a worker thread while the calling coroutine waits, and rethrows there
 * whatever the rendering throws.
 */
#include "art/sound/music_render.hpp"

#include "art/sound/music_kit.hpp"
#include "engine/platform/main_loop.hpp"

#include <future>
#include <thread>

namespace quendari {

TaskOf<std::vector<float>> RenderMusic() {
    std::packaged_task<std::vector<float>()> render(MusicKit::MakeLoop);
    std::future<std::vector<float>> loop = render.get_future();
    // Declared last, so it is joined before the task and the future it relies on are destroyed.
    const std::jthread worker([&render] {
        render();
        platform::WakeMainLoop();
    });
    const auto finished = [&loop] { return loop.wait_for(std::chrono::seconds(0)) == std::future_status::ready; };
    co_await Until(finished);
    co_return loop.get();
}

} // namespace quendari
