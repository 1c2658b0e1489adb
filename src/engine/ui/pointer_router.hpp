#pragma once

#include "engine/ui/event.hpp"
#include "engine/ui/handle.hpp"

#include <array>
#include <vector>

namespace quendari::platform {
struct PointerEvent;
struct WheelEvent;
} // namespace quendari::platform

namespace quendari::ui {

class ScreenPanel;

/// Turns the mouse and the fingers into events on the elements of a screen and its off-screen panels.
class PointerRouter {
public:
    explicit PointerRouter(ScreenPanel& screen) : _screen(screen) {}

    /// True when the event went to an element of the screen's own panel.
    bool Handle(const platform::PointerEvent& event);
    bool Handle(const platform::WheelEvent& event);
    /// Follows what has moved, come or gone under pointers that stood still.
    void Refresh();
    /// Lets go of every element without telling it.
    void Forget() { _pointers = {}; }

    /// The frontmost element of any panel under a screen pixel.
    [[nodiscard]] Element* PickAt(Vec2 pixel) const;

    /// None releases the pointer.
    void Capture(int pointerId, Element* captor);
    [[nodiscard]] Element* Captor(int pointerId) const;
    /// The present press of that pointer will end without a click.
    void CancelClick(int pointerId);

private:
    /// The mouse and ten fingers; a hand laid flat on the glass does nothing more.
    static constexpr int MaxPointers = 11;

    struct Pointer {
        Vec2 pixel;
        bool present = false;
        bool down = false;
        bool shift = false;
        ui::Handle<> captor;
        ui::Handle<> pressed;
        ui::Handle<> clickable;     ///< The nearest element around `pressed` that takes clicks.
        std::vector<Ref<>> hovered; ///< Innermost first.
    };

    /// One step of the way from a root down to an event's target.
    struct Route {
        Element& element;
        const Route* inner;
    };

    [[nodiscard]] Pointer* Find(int pointerId);
    [[nodiscard]] Event EventFor(EventType type, Element& target, const Pointer& pointer) const;
    Element* Track(Pointer& pointer);
    void Hover(Pointer& pointer, Element* target);
    void Press(Pointer& pointer, Element* target);
    void Lift(Pointer& pointer, Element* target);
    void Click(Pointer& pointer, Element* liftedOver);
    void EndPress(Pointer& pointer);
    void SetCaptor(Pointer& pointer, Element* captor);
    void Tell(EventType type, Element& element, const Pointer& pointer) const;

    static void Send(Event event) { Climb({event.target, nullptr}, event); }
    static void Climb(const Route& route, Event& event);
    static void Descend(const Route& route, Event& event);

    ScreenPanel& _screen;
    std::array<Pointer, MaxPointers> _pointers;
    std::vector<Ref<>> _wasHovered;
};

} // namespace quendari::ui
