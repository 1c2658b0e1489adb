#pragma once

#include "base/clock.hpp"
#include "engine/platform/input.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace quendari::platform {

class Window;

/// The program, as the main loop sees it. A frame is: Handle for each event, Update, then Draw if NeedsDraw.
class LoopClient {
public:
    virtual ~LoopClient() = default;

    virtual void Handle(const Event& event) = 0;
    /// `elapsed` is real seconds and includes any sleep, so it can be long. A sleep is accounted for before the event
    /// that ended it is handled: what a click starts does not begin with a jump.
    virtual void Update(double elapsed) = 0;

    [[nodiscard]] virtual bool NeedsDraw() const = 0;
    /// Paints all of framebuffer 0. Also called unasked when the system lost the picture, and never while the window
    /// is hidden or the context is lost.
    virtual void Draw() = 0;

    /// How long the loop may sleep: 0 for the next frame, Never until an event or WakeMainLoop.
    [[nodiscard]] virtual double SecondsUntilWake() const = 0;
    /// A value ends the loop.
    [[nodiscard]] virtual std::optional<int> ExitCode() const { return std::nullopt; }

    /// Answers the hosting page's `Quendari.DescribeForSmokeTest()` and `Quendari.WebProbe("x,y")`.
    virtual std::string AnswerPage(std::string_view /*operation*/, std::string_view /*argument*/) { return {}; }
};

struct LoopOptions {
    /// Every frame is 1/60 s, nothing sleeps and Draw is never called: the client draws the frames it reads back.
    bool fixedStep = false;
};

/// Runs `client` until a QuitEvent or its ExitCode, destroys it and returns the exit code. In the browser it returns 0
/// at once and the frames go on after `main` has returned, so the client must own all it uses, `window` included.
int RunMainLoop(Window& window, std::unique_ptr<LoopClient> client, LoopOptions options = {});

/// Asks for a frame soon. Safe from any thread and from a browser callback, also while no loop runs.
void WakeMainLoop();

} // namespace quendari::platform
