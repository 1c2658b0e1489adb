#pragma once

#include "app/app.hpp"
#include "app/quendari_game.hpp"
#include "app/running_game.hpp"
#include "support/base/captured_log.hpp"
#include "support/engine/ui_driver.hpp"

namespace quendari {

/// The whole app in process, on files in memory, played through real events. It fails the test when an error is logged.
///
///     TestApp app;                       // English, 2D, fast, and past the first-run guide
///     app.StartGame({.humans = 1});
///     app.Choose("Roll dice");
class TestApp {
public:
    struct Options {
        int width = 1920;
        int height = 1080;
        int seed = 1;
        /// Starts as after installing: Burmese, 3D, with the guide, the tips and the scenes.
        bool firstRun = false;
        Environment environment = {};
        std::shared_ptr<Lan> lan = {};
        std::shared_ptr<WebSockets> sockets = WebSockets::OfPlatform([] {});
    };

    struct Table {
        int humans = 1;
        int players = 2;
        RuleSet rules = RuleSet::Standard;
        int rounds = 60;
        std::string board = "myanmar";
    };

    TestApp() : TestApp(Options{}) {}
    explicit TestApp(Options options);
    ~TestApp();

    /// Survives a relaunch.
    const std::shared_ptr<MemoryStorage> storage = std::make_shared<MemoryStorage>();
    CapturedLog log;
    /// Runs before each frame: the other devices of a network game.
    std::function<void()> elsewhere = [] {};

    /// Quits as the window's close button does, and starts again on the same files.
    void Relaunch();
    /// The same without any warning.
    void KillAndRelaunch();

    /// These are good until the app is relaunched; Game and what hangs on it, until the controller is replaced.
    UiDriver& Ui() { return *_driver; }
    App& Program() { return *_app; }
    QuendariGame& Game() { return _app->Game(); }
    RunningGame& Running();
    GameEngine& Engine() { return Running().match.Engine(); }

    /// Goes straight to the table, with seat 0 to roll, and waits for a human's turn if there is one. `stage` may
    /// arrange the game before the table first sees it.
    void StartGame(const Table& table, const std::function<void(GameEngine&)>& stage = {});
    /// Runs frames until the action bar is live, a popup asks for a decision or the game has ended.
    void AwaitHuman();
    /// Clicks the button whose text begins with `label`, in the open popup or else in the action bar; then AwaitHuman.
    void Choose(std::string_view label);
    /// The texts of the action bar's buttons.
    std::vector<std::string> Choices();

private:
    void Launch();

    Options _options;
    std::unique_ptr<App> _app;
    std::unique_ptr<UiDriver> _driver;
};

} // namespace quendari
