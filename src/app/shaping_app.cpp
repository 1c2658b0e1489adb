/*
 * Runs a single diagnostic screen as a whole program. The constructor builds the screen into a
 * panel, and from then on the main loop's events, elapsed time and draw calls are passed on to
 * that panel.
 */
#include "app/shaping_app.hpp"

#include "engine/gfx/canvas.hpp"
#include "engine/gfx/render_target.hpp"
#include "engine/ui/screen_panel.hpp"
#include "screens/diagnostics/myanmar_shaping_test.hpp"

namespace quendari {
namespace {

class ShapingApp final : public platform::LoopClient {
public:
    explicit ShapingApp(std::shared_ptr<platform::Window> window)
        : _window(std::move(window)), _screen(_window->Metrics().width, _window->Metrics().height) {
        MyanmarShapingTest::Build(_screen.Root(), &_screen.Root());
    }

    void Handle(const platform::Event& event) override {
        // The panel takes the window's current size before it sees the event, so a click is
        // matched against the size the window has now.
        _screen.Resize(_window->Metrics().width, _window->Metrics().height);
        _screen.Handle(event);
    }

    void Draw() override {
        gfx::WindowSurface surface(_window->Metrics().width, _window->Metrics().height);
        _screen.Draw(_canvas, surface, Colour::Black);
    }

    void Update(double elapsed) override { _screen.Update(elapsed); }
    bool NeedsDraw() const override { return _screen.NeedsDraw(); }
    double SecondsUntilWake() const override { return _screen.SecondsUntilWake(); }

private:
    std::shared_ptr<platform::Window> _window;
    gfx::Canvas _canvas;
    // Declared after the window, because members are initialised in this order and the panel's
    // size is read through `_window`.
    ui::ScreenPanel _screen;
};

} // namespace

std::unique_ptr<platform::LoopClient> MakeShapingApp(std::shared_ptr<platform::Window> window) {
    return std::make_unique<ShapingApp>(std::move(window));
}

} // namespace quendari
