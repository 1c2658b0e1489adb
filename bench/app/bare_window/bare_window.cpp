// A window of the platform layer with its GL context and one cleared frame, and nothing else: what the game's own
// memory is measured against. It logs "ready" after its frame and then sleeps until it is closed.

#include "base/log.hpp"
#include "engine/gfx/render_target.hpp"
#include "engine/platform/main_loop.hpp"
#include "engine/platform/window.hpp"

#include <cstdlib>
#include <utility>

namespace quendari {
namespace {

class BareWindow final : public platform::LoopClient {
public:
    explicit BareWindow(platform::Window& window) : _window(window) {}

    void Handle(const platform::Event&) override {}
    void Update(double) override {}
    bool NeedsDraw() const override { return !_drawn; }

    void Draw() override {
        gfx::WindowSurface(_window.Metrics().width, _window.Metrics().height).Clear(Colour::Black);
        if (!std::exchange(_drawn, true)) Log::Info("ready");
    }

    double SecondsUntilWake() const override { return _drawn ? Never : 0; }

private:
    platform::Window& _window;
    bool _drawn = false;
};

} // namespace
} // namespace quendari

int main(int argc, char** argv) {
    using namespace quendari;
    const int width = argc == 3 ? std::atoi(argv[1]) : 0;
    const int height = argc == 3 ? std::atoi(argv[2]) : 0;
    try {
        const auto window = platform::Window::Open({.title = "Bare window", .width = width, .height = height});
        return platform::RunMainLoop(*window, std::make_unique<BareWindow>(*window));
    } catch (const platform::WindowError& error) {
        Log::Error(error.what());
        return 1;
    }
}
