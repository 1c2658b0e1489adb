#include "app/app.hpp"
#include "app/selfcheck/snapshot_size.hpp"
#include "app/shaping_app.hpp"
#include "base/log.hpp"
#include "engine/gfx/gl_object.hpp"
#include "engine/platform/mixer.hpp"
#include "engine/platform/system.hpp"

#include <CLI/CLI.hpp>

/// The leak sanitizer's, where there is one: its name is reserved to it.
extern "C" [[gnu::weak]] void __lsan_do_leak_check(); // NOLINT(bugprone-reserved-identifier)

namespace quendari {
namespace {

struct CommandLine {
    std::string window;
    int seed = 0;
    bool fixedStep = false;
    bool shapingTest = false;
};

std::optional<platform::WindowMetrics> WindowSize(const std::string& text) {
    return ParseScreenSize(text, 160, 16384);
}

void Describe(CLI::App& parser, CommandLine& options) {
    parser.set_version_flag("--version", "Quendari " QUENDARI_VERSION);
    parser.add_option("--window", options.window, "The window's size, such as 1280x720")
        ->type_name("WxH")
        ->check([](const std::string& text) { return WindowSize(text) ? "" : "expected a size such as 1280x720"; });
    parser.add_option("--seed", options.seed, "Deal the same dice and cards each time");
    parser.add_flag("--fixed-step", options.fixedStep,
                    "For tests: run 1/60 s a frame, never sleep, draw only snapshots");
    parser.add_flag("--shaping-test", options.shapingTest, "Show the Burmese text diagnostic in place of the game");
}

std::unique_ptr<App> MakeGame(std::shared_ptr<platform::Window> window, const CommandLine& options) {
    AppHost host{.window = std::move(window),
                 .storage = std::make_shared<FolderStorage>(platform::DataFolder(), platform::WebFiles::Flush),
                 .speakers = options.fixedStep ? std::make_unique<platform::Mixer>() : platform::AudioOut::Open(),
                 .environment = Environment::FromProcess(),
                 .device = platform::ThisDevice(),
                 .lan = Lan::Open(platform::WakeMainLoop),
                 .sockets = WebSockets::OfPlatform(platform::WakeMainLoop)};
    auto app = std::make_unique<App>(std::move(host), GameSettings{.seed = options.seed});
    app->Context().audio.Warm();
    app->Context().audio.StartMusic();
    return app;
}

int Run(const CommandLine& options) {
    platform::GiveLargeBlocksBack();
    // Only a browser takes the GL context away; a desktop window keeps its own for good.
    gfx::KeepCopiesForLostContext(platform::ThisDevice().isBrowser);
    const platform::WindowMetrics size = WindowSize(options.window).value_or(platform::WindowMetrics{});
    const std::shared_ptr window =
        platform::Window::Open({.title = "Quendari", .width = size.width, .height = size.height});
    auto client = options.shapingTest ? MakeShapingApp(window) : MakeGame(window, options);
    const int code = platform::RunMainLoop(*window, std::move(client), {.fixedStep = options.fixedStep});
    // Closing the window unloads the GL driver, after which what the driver never freed can no longer be told from our
    // own leaks. So a sanitized build looks for leaks now, with the game gone and the driver still loaded.
    if (__lsan_do_leak_check) __lsan_do_leak_check();
    return code;
}

} // namespace
} // namespace quendari

int main(int argc, char** argv) {
    try {
        quendari::CommandLine options;
        CLI::App parser("Quendari, a property-trading board game set in Myanmar.", "quendari");
        quendari::Describe(parser, options);
        CLI11_PARSE(parser, argc, argv);
        return quendari::Run(options);
    } catch (const std::exception& error) {
        quendari::Log::Error(error.what());
        return 1;
    }
}
