// From launch to the first frame of the menu, beside a bare window with one frame. Each is a fresh process.
#include "app/app.hpp"
#include "base/clock.hpp"
#include "base/text.hpp"
#include "engine/gfx/render_target.hpp"
#include "report.hpp"
#include "support/base/temporary_folder.hpp"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quendari {
namespace {

/// Ends the process with the frame, so that tearing down is not timed.
[[noreturn]] void ShowFirstFrame(bool menu, const std::string& dataFolder) {
    const std::shared_ptr window = platform::Window::Open({.title = "Quendari"});
    std::unique_ptr<App> app;
    if (menu) {
        app = std::make_unique<App>(AppHost{.window = window,
                                            .storage = std::make_shared<FolderStorage>(dataFolder),
                                            .speakers = platform::AudioOut::Open(),
                                            .sockets = WebSockets::OfPlatform(platform::WakeMainLoop)},
                                    GameSettings{});
        app->Context().audio.Warm();
        app->Context().audio.StartMusic();
        app->Update(0);
        app->Draw();
    } else {
        gfx::WindowSurface(window->Metrics().width, window->Metrics().height).Clear(Colour::Black);
    }
    (void)gfx::WindowSurface(1, 1).ReadBack(); // Waits until the frame is drawn.
    _exit(0);
}

struct Cost {
    double milliseconds = Never;
    double megabytes = Never;
};

/// Keeps the least of each figure, which is the run that other load disturbed least.
void Launch(std::string kind, std::string dataFolder, Cost& least) {
    std::string program = "/proc/self/exe";
    char* arguments[] = {program.data(), kind.data(), dataFolder.data(), nullptr};
    const double start = SteadyClock().Now();
    pid_t child = 0;
    int status = -1;
    rusage usage{};
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) == 0)
        wait4(child, &status, 0, &usage);
    if (status != 0) throw std::runtime_error(Cat("the ", kind, " run failed"));
    least.milliseconds = std::min(least.milliseconds, 1000 * (SteadyClock().Now() - start));
    least.megabytes = std::min(least.megabytes, static_cast<double>(usage.ru_maxrss) / 1024);
}

} // namespace
} // namespace quendari

int main(int argc, char** argv) {
    using namespace quendari;
    if (argc == 3) ShowFirstFrame(std::string_view(argv[1]) == "menu", argv[2]);

    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const TemporaryFolder data;
    Cost bare;
    Cost menu;
    for (int run = 0; run < 15; ++run) {
        Launch("bare", data.Path(), bare);
        Launch("menu", data.Path(), menu);
    }
    bench::Report("launch to the first menu frame (at most 4 bare windows)", menu.milliseconds, 4 * bare.milliseconds,
                  "ms");
    bench::Report("memory of the menu beyond a bare window's", menu.megabytes - bare.megabytes, 80, "MB");
}
