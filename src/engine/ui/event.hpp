#pragma once

#include "base/geometry.hpp"

#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

namespace quendari::ui {

class Element;

enum class EventType : std::uint8_t {
    // These travel from the root down to the target and bubble back. Disabled elements do not hear them.
    PointerDown, ///< A finger or the primary mouse button.
    PointerMove,
    PointerUp,
    /// Press and release on the same element. The target is the nearest Button around it, when there is one.
    Click,
    Wheel,

    // These go to one element only.
    PointerEnter, ///< The pointer is now over the element or one of its descendants.
    PointerLeave,
    CaptureLost,
    Geometry, ///< Layout gave the element another position or size, or its first.
    FocusIn,
    FocusOut,
};

enum class Phase : std::uint8_t { Capture, Bubble };

struct Event {
    EventType type{};
    Element& target;
    Vec2 position{}; ///< In units of the target's panel; Element::ToLocal converts it.
    int pointerId = 0;
    bool touch = false;
    bool shift = false;
    Vec2 wheel{}; ///< In notches; positive is towards the right and the bottom.
    Phase phase = Phase::Bubble;
    bool stopped = false;

    /// No further element hears this event.
    void Stop() { stopped = true; }
};

/// Any callable that takes an `Event&` or nothing.
class Handler {
public:
    template <class F, class = std::enable_if_t<std::is_invocable_v<F&, Event&> || std::is_invocable_v<F&>>,
              class = std::enable_if_t<!std::is_same_v<F, Handler>>>
    Handler(F function) {
        if constexpr (std::is_invocable_v<F&, Event&>)
            _function = std::move(function);
        else
            _function = [function = std::move(function)](Event&) mutable { function(); };
    }

    void operator()(Event& event) const { _function(event); }

private:
    std::function<void(Event&)> _function;
};

} // namespace quendari::ui
