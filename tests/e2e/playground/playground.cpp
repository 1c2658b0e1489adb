// The smallest program that uses all of the platform layer. It logs what happens to it, for tests that use a real
// window or a real browser. From left to right it shows a button, a list and two text fields, each a third of the
// window wide.

#include "art/sound/game_audio.hpp"
#include "base/environment.hpp"
#include "base/log.hpp"
#include "base/preferences.hpp"
#include "base/storage.hpp"
#include "base/text.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/gfx/render_target.hpp"
#include "engine/platform/main_loop.hpp"
#include "engine/platform/system.hpp"
#include "engine/platform/window.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/screen_panel.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text_field.hpp"

namespace quendari {
namespace {

constexpr Colour Red{0.8f, 0.2f, 0.2f, 1};
constexpr Colour Green{0.2f, 0.6f, 0.2f, 1};
constexpr Colour Blue{0.2f, 0.2f, 0.8f, 1};

// Owns the window and everything that draws or plays in it. The main loop reaches it through the
// overrides below, and tests learn its state from the log or from AnswerPage.
class Playground final : public platform::LoopClient {
public:
    explicit Playground(std::unique_ptr<platform::Window> window) : _window(std::move(window)) {
        _panel.Root().Row().FontSize(60).TextColour(Colour::White).Add(ClickCounter(), List(), Fields());
        // A basis of 0 with equal growth makes the columns the same width whatever they contain.
        for (ui::Element* column : _panel.Root().Children()) column->Grow().Basis(0);
        _audio.Warm();
        _audio.StartMusic();
        Log::Info(Cat("greeting=", Environment::FromProcess().Get("QUENDARI_GREETING")));
    }

    void Handle(const platform::Event& event) override {
        _panel.Handle(event);
        if (std::holds_alternative<platform::ResizeEvent>(event)) {
            // The size comes from the window's metrics, the same source the draw surface uses, so
            // layout and surface agree.
            _panel.Resize(_window->Metrics().width, _window->Metrics().height);
        }
        if (std::holds_alternative<platform::DescribeEvent>(event)) Log::Info(Describe());
        if (std::holds_alternative<platform::BackEvent>(event)) Log::Info("back");
        if (std::holds_alternative<platform::PauseEvent>(event)) Log::Info("pause");
        if (std::holds_alternative<platform::QuitEvent>(event)) Log::Info("quit");
    }

    void Update(double elapsed) override {
        _scheduler.Tick(elapsed);
        _panel.Update(elapsed);
    }

    bool NeedsDraw() const override { return _panel.NeedsDraw(); }

    void Draw() override {
        gfx::WindowSurface surface(_window->Metrics().width, _window->Metrics().height);
        _panel.Draw(_canvas, surface, Colour::Black);
        // Logged once, after the first frame has been drawn, so a test that waits for it knows the
        // panel is up.
        if (++_frames == 1) Log::Info("ready");
    }

    double SecondsUntilWake() const override {
        // Whichever needs attention first, the panel or the scheduler, sets how long the loop may
        // sleep.
        return std::min(_panel.SecondsUntilWake(), _scheduler.SecondsToNextWake());
    }

    // Any question gets the same state line, whatever the arguments.
    std::string AnswerPage(std::string_view, std::string_view) override { return Describe(); }

private:
    ui::Element& ClickCounter() {
        auto& button = ui::Make<ui::Button>([this] {
            _preferences.SetInt("clicks", _preferences.GetInt("clicks") + 1);
            _audio.Play(Sfx::Gavel);
            // Reads the count back from the preferences, so the log shows what was really stored.
            Log::Info(Cat("clicked ", _preferences.GetInt("clicks")));
        });
        return button.Text("နှိပ်ပါ Click").Background(Red);
    }

    ui::Element& List() {
        // The handle lets Describe report the scroll offset later.
        auto& list = ui::Make<ui::ScrollView>().Background(Green).StoreIn(_list);
        for (int row = 1; row <= 100; ++row) {
            // Without NoShrink the hundred rows could be squeezed into the column, leaving nothing
            // to scroll.
            list.Add(ui::Make<ui::Button>([] { Log::Info("row clicked"); }).Text(Cat("Row ", row)).NoShrink());
        }
        return list;
    }

    static ui::Element& Field() {
        auto& field = ui::Make<ui::TextField>().MaxLength(12).Grow().Border(4, Colour::White);
        field.OnFocusIn([] { Log::Info("focused"); });
        // The captured reference is to the element itself, not to a local, so it stays good while
        // the element lives in the panel.
        return field.OnSubmit([&field] { Log::Info(Cat("submitted [", field.GetText(), "]")); });
    }

    static ui::Element& Fields() { return ui::Make().Background(Blue).Add(Field(), Field()); }

    std::string Describe() {
        const platform::WindowMetrics metrics = _window->Metrics();
        // One line of key=value pairs. Fractions are rounded to whole numbers, so a test can
        // compare the text directly.
        return Cat("state size=", metrics.width, "x", metrics.height, " safeLeft=", RoundToInt(metrics.safeArea.left),
                   " phone=", platform::ThisDevice().isPhone ? 1 : 0, " frames=", _frames,
                   " clicks=", _preferences.GetInt("clicks"), " scroll=", RoundToInt(_list->Offset()),
                   " samples=", _audio.SampleKinds(), " music=", _audio.MusicData() ? 1 : 0);
    }

    // Members are built in this order and later ones use earlier ones: the preferences need the
    // storage, the audio needs the speakers and the scheduler, and the panel reads the window's
    // size. Moving a line can break construction.
    std::unique_ptr<platform::Window> _window;
    FolderStorage _storage{platform::DataFolder(), platform::WebFiles::Flush};
    Preferences _preferences{_storage};
    Scheduler _scheduler;
    std::unique_ptr<platform::AudioOut> _speakers = platform::AudioOut::Open();
    GameAudio _audio{*_speakers, _scheduler};
    gfx::Canvas _canvas;
    ui::ScreenPanel _panel{_window->Metrics().width, _window->Metrics().height, _window.get()};
    ui::Handle<ui::ScrollView> _list;
    int _frames = 0;
};

} // namespace
} // namespace quendari

int main() {
    using namespace quendari;
    try {
        auto window = platform::Window::Open({.title = "Playground", .width = 900, .height = 450});
        // Taken before the pointer is moved away. The order in which the arguments below are
        // evaluated is not fixed, so *window there could read an emptied pointer.
        platform::Window& shown = *window;
        return platform::RunMainLoop(shown, std::make_unique<Playground>(std::move(window)));
    } catch (const platform::WindowError& error) {
        Log::Error(error.what());
        return 1;
    }
}
