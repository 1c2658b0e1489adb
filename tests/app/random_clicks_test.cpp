/*
 * Plays the app at random and checks that it stays responsive, then measures whether going back
 * and forth between a game and the main menu makes the heap grow. A Toddler makes one input per
 * act from its own generator, and every fifty acts Responds checks that the app still reacts. The
 * same seed drives the app and the clicks, and a failure names it together with the act.
 */
#include "base/text.hpp"
#include "support/app/test_app.hpp"

#include <gtest/gtest.h>
#include <malloc.h>

#include <random>

namespace quendari {
namespace {

/// Uses the app as a toddler would, but aims at a button often enough to get through menus and games.
class Toddler {
public:
    Toddler(TestApp& app, unsigned seed) : _app(app), _random(seed) {}

    void Act() {
        UiDriver& ui = _app.Ui();
        const auto pointer = Below(2) == 0 ? UiDriver::Using::Mouse : UiDriver::Using::Finger;
        // One draw from 0 to 99 is cut into shares: 65 for a button, 15 for a click anywhere, 5
        // for a drag, 2 for the wheel, 4 for Back and the last 9 for a wait of 0 to 119 steps.
        const int whim = Below(100);
        if (whim < 65)
            ui.ClickAt(SomeButton(), pointer);
        else if (whim < 80)
            ui.ClickAt(Anywhere(), pointer);
        else if (whim < 85)
            ui.Drag(Anywhere(), Anywhere(), pointer, 3);
        else if (whim < 87)
            ui.Wheel(Anywhere(), static_cast<float>(Below(7) - 3));
        else if (whim < 91 || _app.Game().menus.avatarEditor.IsOpen()) // Waiting there would render every frame.
            ui.Back();
        else
            ui.Step(Below(120));
    }

private:
    // The limit must be above zero, as it divides. SomeButton therefore leaves before it draws
    // from an empty list.
    int Below(int limit) { return static_cast<int>(_random() % static_cast<unsigned>(limit)); }

    Vec2 Anywhere() {
        const platform::WindowMetrics& window = _app.Game().app.window;
        return {static_cast<float>(Below(window.width)), static_cast<float>(Below(window.height))};
    }

    /// The later in the tree, the likelier: what is in front comes last.
    Vec2 SomeButton() {
        std::vector<ui::Button*> buttons = _app.Game().shell.DocumentRoot().FindAll<ui::Button>();
        std::erase_if(buttons, [](ui::Button* button) { return !button->IsShown() || !button->IsEnabled(); });
        if (buttons.empty()) return Anywhere();
        return _app.Ui().PixelOf(*buttons[std::max(Below(Count(buttons)), Below(Count(buttons)))]);
    }

    TestApp& _app;
    std::mt19937 _random;
};

/// Once whatever is open has been backed out of, the menu is up, a human is asked something, or the bots play on.
bool Responds(TestApp& app) {
    QuendariGame& game = app.Game();
    // Back is pressed just while the game is held, so a table that runs freely is not left by the
    // check itself.
    for (int press = 0; press < 4 && game.pace.Held(); ++press) app.Ui().Back();
    if (!game.Running()) return game.menus.pages.IsUp();

    // Counted after backing out, so that a bot has to act from here on to pass as playing.
    const int actions = app.Engine().ActionCount();
    return app.Ui().WaitUntil(
        [&] {
            return game.shell.PopupOpen() || app.Running().view.Panel().ButtonBar().IsEnabled() ||
                   app.Engine().ActionCount() != actions;
        },
        120);
}

/// QUENDARI_RANDOM_CLICKS makes it a soak.
TEST(RandomClicks, NeverCrashTheAppOrLeaveItStuck) {
    constexpr int ActsPerLaunch = 500;
    // Whole launches are run: the default of 1,500 acts gives the seeds 1, 2 and 3, and 1,700
    // would give the same three.
    const int acts = Environment::FromProcess().GetInt("QUENDARI_RANDOM_CLICKS").value_or(3 * ActsPerLaunch);
    int checksAtTheTable = 0;
    for (int seed = 1; seed <= acts / ActsPerLaunch; ++seed) {
        TestApp app({.width = 1280,
                     .height = 720,
                     .seed = seed,
                     .firstRun = seed % 2 == 0,
                     .environment = Environment().Set("QUENDARI_ONLINE_URL", "ws://127.0.0.1:1")});
        Toddler toddler(app, static_cast<unsigned>(seed));
        for (int act = 1; act <= ActsPerLaunch; ++act) {
            toddler.Act();
            if (act % 50 != 0) continue;
            ASSERT_TRUE(Responds(app)) << "seed " << seed << ", act " << act << ": " << Join(app.Ui().Texts(), " | ");
            if (app.Game().Running()) ++checksAtTheTable;
        }
    }
    // Without this the run could pass although no check ever found a game at the table.
    EXPECT_GT(checksAtTheTable, 0);
}

TEST(GameMenuGame, LeavesMemoryFlat) {
    TestApp app({.width = 640, .height = 360});
    app.Game().menu.menu3D = true;
    app.Ui().Click("Play");
    app.Ui().Click("Start game");
    const auto heapAfterRounds = [&app](int rounds) {
        // A round ends as it began, in the running game, so rounds can follow each other.
        for (int round = 0; round < rounds; ++round) {
            app.AwaitHuman();
            app.Ui().Back();
            app.Ui().Settle(0.5);
            app.Ui().Click("Main menu");
            app.Ui().Settle(0.5);
            app.Ui().Click("Continue");
        }
        // Large blocks are mapped outside the arenas and counted in hblkhd, so the bytes in use
        // are the sum of both fields.
        const struct mallinfo2 heap = mallinfo2();
        return static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
    };
    // Three rounds go by unmeasured, so that what is allocated once and kept does not count as
    // growth. The next twenty may add less than 256 KiB together, about 13 KiB a round.
    const std::int64_t warm = heapAfterRounds(3);
    const std::int64_t growth = heapAfterRounds(20) - warm;
    RecordProperty("growth", std::to_string(growth));
    EXPECT_LT(growth, 256 * 1024);
}

} // namespace
} // namespace quendari
