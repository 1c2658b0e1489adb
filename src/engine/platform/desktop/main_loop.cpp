/*
 * Runs the game on the desktop until the driver has an exit code. Each turn hands waiting events
 * to the driver, lets it make a frame, and presents the window only if it did. A paced loop then
 * waits for its frame slot and sleeps until the next frame is due or an event arrives; with a
 * fixed step it runs without waiting.
 */
#include "engine/platform/main_loop.hpp"

#include "engine/platform/desktop/sdl_input.hpp"
#include "engine/platform/desktop/sdl_window.hpp"
#include "engine/platform/desktop/waker.hpp"
#include "engine/platform/frame_driver.hpp"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace quendari::platform {
namespace {

// Caps the wait at 3,600,000 ms, which fits the int that SDL takes however far off the next frame
// is.
constexpr double LongestSleep = 3600;

double Now() {
    return SteadyClock().Now();
}

class DesktopLoop {
public:
    DesktopLoop(SdlWindow& window, LoopClient& client, LoopOptions options)
        : _window(window), _input(window), _driver(client, options, Now()), _paced(!options.fixedStep) {}

    int Run() {
        while (!_driver.ExitCode()) {
            DispatchEvents();
            if (_driver.Frame(Now())) {
                _window.Present();
            }
            if (_paced && !_driver.ExitCode()) {
                KeepFrameRate();
                SleepUntilNeeded();
            }
        }
        return *_driver.ExitCode();
    }

private:
    void DispatchEvents() {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            // The window's contents need drawing again although nothing in the game has changed.
            if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
                _driver.Invalidate();
            } else if (const std::optional<Event> ours = _input.Translate(event)) {
                _driver.Dispatch(*ours, Now());
            }
        }
        if (Waker::TakeDescribeRequest()) {
            _driver.Dispatch(DescribeEvent{}, Now());
        }
        if (Waker::TakeQuitRequest()) {
            _driver.Dispatch(QuitEvent{}, Now());
        }
    }

    /// Frames keep to a grid rather than to a gap, so that the wait never adds to a 60 Hz display's own.
    void KeepFrameRate() {
        // With frames 0.016 s apart and a slot at 10.000, a frame done at 10.010 waits until
        // 10.016. One done at 10.030 moves the slot there, so lost frames are not made up in a
        // burst.
        _frameSlot = std::max(_frameSlot + FrameSeconds, Now());
        std::this_thread::sleep_for(std::chrono::duration<double>(_frameSlot - Now()));
    }

    void SleepUntilNeeded() {
        const double seconds = std::min(_driver.NextFrameAt() - Now(), LongestSleep);
        if (seconds > 0) {
            // The null pointer leaves the event in the queue for DispatchEvents. Rounding up turns
            // 0.4 ms into 1, as a wait of 0 would return at once and keep the loop spinning.
            SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(seconds * 1000)));
            // The grid starts afresh after a sleep.
            _frameSlot = Now();
        }
    }

    SdlWindow& _window;
    SdlInput _input;
    FrameDriver _driver;
    Waker _waker;
    bool _paced;
    double _frameSlot = Now();
};

} // namespace

int RunMainLoop(Window& window, std::unique_ptr<LoopClient> client, LoopOptions options) {
    // Keeps the client alive until the loop, which works through a reference to it, is gone. The
    // cast below throws std::bad_cast for any other kind of window.
    const std::unique_ptr<LoopClient> owned = std::move(client);
    return DesktopLoop(dynamic_cast<SdlWindow&>(window), *owned, options).Run();
}

} // namespace quendari::platform
