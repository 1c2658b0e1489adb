#pragma once

#include "engine/platform/finger_ids.hpp"
#include "engine/platform/input.hpp"

#include <optional>

union SDL_Event;

namespace quendari::platform {

class SdlWindow;

/// Turns SDL's events into ours.
class SdlInput {
public:
    explicit SdlInput(SdlWindow& window) : _window(window) {}

    /// None for an event that means nothing to the game. Frees what the event owns.
    [[nodiscard]] std::optional<Event> Translate(const SDL_Event& event);

private:
    [[nodiscard]] PointerEvent Mouse(PointerPhase phase, int x, int y);
    [[nodiscard]] std::optional<Event> MouseButton(const SDL_Event& event, PointerPhase phase);
    [[nodiscard]] std::optional<Event> Finger(const SDL_Event& event, PointerPhase phase);
    [[nodiscard]] std::optional<Event> KeyChange(const SDL_Event& event);
    [[nodiscard]] std::optional<Event> Typed(const SDL_Event& event) const;
    [[nodiscard]] std::optional<Event> WindowChange(const SDL_Event& event);
    [[nodiscard]] std::optional<Event> SetPaused(bool paused);

    SdlWindow& _window;
    FingerIds _fingers;
    PointerEvent _mouse;
    bool _controlHeld = false;
    bool _paused = false;
};

} // namespace quendari::platform
