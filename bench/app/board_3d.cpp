// What the 3D board costs late in a game of four.

#include "allocations.hpp"
#include "art/stage/board_stage.hpp"
#include "report.hpp"
#include "support/app/test_app.hpp"
#include "support/core/fixture_board.hpp"

namespace quendari {
namespace {

/// Every square is owned, and most are built on.
void LateGame(GameEngine& engine) {
    // Give takes the engine, the seat and the squares. The last number differs from call to call,
    // so the four seats hold squares in different states, and the final call leaves it out.
    fixture::Give(engine, 0, {1, 3, 37, 39}, 5);
    fixture::Give(engine, 0, {6, 8, 9}, 3);
    fixture::Give(engine, 1, {11, 13, 14}, 4);
    fixture::Give(engine, 1, {16, 18, 19}, 5);
    fixture::Give(engine, 2, {21, 23, 24}, 2);
    fixture::Give(engine, 2, {26, 27, 29}, 1);
    fixture::Give(engine, 3, {31, 32, 34}, 5);
    fixture::Give(engine, 3, {5, 12, 15, 25, 28, 35});
    // Spreads the players round the board: indexes 0 to 3 stand on squares 0, 9, 18 and 27.
    for (PlayerState& player : engine.state.players) player.position = 9 * player.index;
}

/// Runs the app as the main loop does.
class Frames {
public:
    explicit Frames(TestApp& app) : _app(app) {}

    // One entry for each frame run, in order, until MeasureTurn sorts it in place.
    std::vector<double> updateMilliseconds;
    double mostDrawCalls = 0;
    double drawn = 0;
    double facesDrawn = 0;

    void Run(int frames) {
        // Makes room before the loop, so that no push_back has to grow the vector between two
        // frames.
        updateMilliseconds.reserve(updateMilliseconds.size() + frames);
        for (int frame = 0; frame < frames; ++frame) {
            const double start = bench::CpuMilliseconds();
            // The clock covers Update alone. Any drawing happens after the time is stored.
            _app.Program().Update(UiDriver::FrameSeconds);
            updateMilliseconds.push_back(bench::CpuMilliseconds() - start);
            if (_app.Program().NeedsDraw()) Draw();
        }
    }

private:
    void Draw() {
        ++drawn;
        // Adds 0 or 1, and has to be asked before the draw below, while the face's redraw is still
        // to come.
        facesDrawn += _app.Running().boardMode.Stage3D()->BoardPanel().NeedsDraw();
        // DrawCallCount is a running total, so the frame's own share is the difference across
        // Draw.
        const std::uint64_t before = gfx::DrawCallCount();
        _app.Game().Draw(_window);
        mostDrawCalls = std::max(mostDrawCalls, static_cast<double>(gfx::DrawCallCount() - before));
    }

    TestApp& _app;
    gfx::RenderTarget _window{640, 360}; ///< Small, since nothing that is measured depends on its size.
};

// The dice are loaded before the click that throws them, so every run of the program measures the
// same throw.
void MeasureTurn(TestApp& app) {
    Frames turn(app);
    fixture::LoadDice(app.Engine(), 5, 6);
    app.Ui().Click("Roll dice");
    turn.Run(200);
    std::sort(turn.updateMilliseconds.begin(), turn.updateMilliseconds.end());
    bench::Report("Draw calls in the busiest frame of a turn", turn.mostDrawCalls, 200, "");
    // Of 200 sorted times, index 100 is the upper of the two middle ones and back() the slowest.
    // Both need the sort above, and the index needs a run of more than 100 frames.
    bench::Report("Median frame of that turn, before drawing", turn.updateMilliseconds[100], 1, "ms");
    bench::Report("Slowest frame of it", turn.updateMilliseconds.back(), 1, "ms");
}

void MeasureWaiting(TestApp& app) {
    app.AwaitHuman();
    app.Ui().Wait(5);
    Frames waiting(app);
    waiting.Run(8);
    // The eight frames before this are a warm-up, so what they drew is dropped.
    waiting.drawn = waiting.facesDrawn = 0;
    // The 8 warm-up times and the 120 to come fit in 1000, so Run's own bookkeeping adds nothing
    // to the allocations counted below.
    waiting.updateMilliseconds.reserve(1000);
    const std::size_t before = bench::allocations;
    waiting.Run(120);
    bench::Report("Allocations in two seconds of waiting", static_cast<double>(bench::allocations - before), 0, "");
    bench::Report("Frames drawn in them", waiting.drawn, 30, "");
    bench::Report("Redraws of the board's face in them", waiting.facesDrawn, 0, "");
}

/// A window hidden in the middle of a throw lets the interface finish what it was doing, and then sleeps until it is
/// shown again.
void MeasureHidden(TestApp& app) {
    // A cap, so that an app that stays awake ends the loop with a figure far above the target
    // instead of hanging the program.
    constexpr int MostFrames = 600;
    app.Choose("End turn");
    fixture::LoadDice(app.Engine(), 3, 4);
    app.Ui().Click("Roll dice");
    app.Ui().Step(5);
    app.Ui().Send(platform::PauseEvent{});
    int awake = 0;
    // Counts the steps until the program asks for no wake at all. A finite wait still counts as
    // awake.
    for (; awake < MostFrames && app.Program().SecondsUntilWake() < Never; ++awake) app.Ui().Step();
    bench::Report("Seconds that a window hidden in mid-throw stays awake", awake * UiDriver::FrameSeconds, 2, "s");
    app.Ui().Send(platform::ResumeEvent{});
}

} // namespace
} // namespace quendari

// One app goes through all three measurements, and their order matters: MeasureWaiting waits out
// the throw that MeasureTurn began, and MeasureHidden then ends that turn.
int main() {
    using namespace quendari;
    TestApp app;
    app.Game().settings.boardTextureSize = 512;
    app.Game().display.RememberBoard3D(true);
    app.StartGame({.humans = 4, .players = 4}, LateGame);
    MeasureTurn(app);
    MeasureWaiting(app);
    MeasureHidden(app);
}
