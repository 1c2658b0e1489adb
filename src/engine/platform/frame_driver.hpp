#pragma once

#include "engine/platform/main_loop.hpp"

#include <optional>

namespace quendari::platform {

inline constexpr double FrameSeconds = 1.0 / 60;

/// The rules of a frame, which the desktop's loop and the browser's share: what time the client is told, when it
/// draws and how long the loop may sleep. Times are seconds on any steady clock.
class FrameDriver {
public:
    FrameDriver(LoopClient& client, LoopOptions options, double now);

    void Dispatch(const Event& event, double now);
    /// Updates the client and lets it draw. True when there is a new picture to present.
    bool Frame(double now);
    /// The system lost the picture.
    void Invalidate() { _pictureLost = true; }

    /// When the next frame is due if nothing happens; Never when none is.
    [[nodiscard]] double NextFrameAt() const;
    [[nodiscard]] std::optional<int> ExitCode() const;

private:
    void Advance(double now);
    void Note(const Event& event);
    [[nodiscard]] bool CanDraw() const;

    LoopClient& _client;
    LoopOptions _options;
    double _updatedAt;
    bool _asleep = false;
    bool _pictureLost = true;
    bool _paused = false;
    bool _contextLost = false;
    bool _quit = false;
};

} // namespace quendari::platform
