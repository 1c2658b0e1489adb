/*
 * Decides when the client is updated and drawn. Dispatch records an event's effect on the driver
 * before the client handles it; Frame advances time, draws if needed and notes whether a sleep
 * follows. `_updatedAt` is shared by both, so no stretch of time is counted twice.
 */
#include "engine/platform/frame_driver.hpp"

#include "engine/gfx/gl_object.hpp"

#include <algorithm>

namespace quendari::platform {

FrameDriver::FrameDriver(LoopClient& client, LoopOptions options, double now)
    : _client(client), _options(options), _updatedAt(now) {}

void FrameDriver::Dispatch(const Event& event, double now) {
    if (_quit) {
        return;
    }
    if (_asleep) {
        // After a sleep from 10 s to 15 s the client is told of those 5 s first, and the next
        // frame counts from 15.
        Advance(now);
    }
    Note(event);
    _client.Handle(event);
}

bool FrameDriver::Frame(double now) {
    if (ExitCode()) {
        return false;
    }
    Advance(now);
    const bool draws = CanDraw() && (_pictureLost || _client.NeedsDraw());
    if (draws) {
        // Cleared before Draw, so that an Invalidate during it asks for another picture.
        _pictureLost = false;
        _client.Draw();
    }
    _asleep = NextFrameAt() > now + FrameSeconds;
    return draws;
}

double FrameDriver::NextFrameAt() const {
    if (_options.fixedStep || (CanDraw() && (_pictureLost || _client.NeedsDraw()))) {
        // This time has already passed, so the frame is due at once.
        return _updatedAt;
    }
    return _updatedAt + std::max(0.0, _client.SecondsUntilWake());
}

std::optional<int> FrameDriver::ExitCode() const {
    const std::optional<int> code = _client.ExitCode();
    // After a quit the client's own code still wins, and 0 stands in when it has none.
    return _quit ? code.value_or(0) : code;
}

void FrameDriver::Advance(double now) {
    // A clock reading older than the last update counts as no time.
    const double elapsed = _options.fixedStep ? FrameSeconds : std::max(0.0, now - _updatedAt);
    _updatedAt = std::max(_updatedAt, now);
    _asleep = false;
    _client.Update(elapsed);
}

void FrameDriver::Note(const Event& event) {
    if (std::holds_alternative<QuitEvent>(event)) {
        _quit = true;
    } else if (std::holds_alternative<PauseEvent>(event)) {
        _paused = true;
    } else if (std::holds_alternative<ResumeEvent>(event)) {
        _paused = false;
        Invalidate();
    } else if (std::holds_alternative<ContextLostEvent>(event)) {
        _contextLost = true;
        gfx::ForgetContext();
    } else if (std::holds_alternative<ContextRestoredEvent>(event)) {
        _contextLost = false;
        gfx::ForgetContext(); // Whatever was made while the context was gone is void too.
        Invalidate();
    } else if (std::holds_alternative<ResizeEvent>(event)) {
        Invalidate();
    }
}

bool FrameDriver::CanDraw() const {
    return !_options.fixedStep && !_paused && !_contextLost;
}

} // namespace quendari::platform
