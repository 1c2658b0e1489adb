/*
 * Turns pointer and wheel input into events on elements. Handle stores the pointer's state, Track
 * finds its target and updates what is hovered, and Press, Lift and Click carry a press through to
 * its click. Send takes an event from the root down to the target and back up, while Tell gives it
 * to one element alone. Refresh tracks again without input, since elements may move under a
 * resting pointer.
 */
#include "engine/ui/pointer_router.hpp"

#include "engine/ui/label.hpp"
#include "engine/ui/screen_panel.hpp"

#include <algorithm>

namespace quendari::ui {

namespace {

using platform::PointerPhase;

bool Holds(const std::vector<Ref<>>& elements, const Ref<>& wanted) {
    return std::any_of(elements.begin(), elements.end(), [&](const Ref<>& each) { return each.Get() == wanted.Get(); });
}

} // namespace

// The id is the index into the array. Events with an id outside it are dropped.
PointerRouter::Pointer* PointerRouter::Find(int pointerId) {
    return HasIndex(_pointers, pointerId) ? &_pointers[static_cast<std::size_t>(pointerId)] : nullptr;
}

bool PointerRouter::Handle(const platform::PointerEvent& event) {
    Pointer* pointer = Find(event.id);
    if (!pointer) return false;
    const bool gone = event.phase == PointerPhase::Cancel || event.phase == PointerPhase::Leave;
    // A pointer that goes keeps its last pixel, which its PointerLeave events then report.
    if (!gone) pointer->pixel = {event.x, event.y};
    pointer->present = !gone;
    pointer->shift = event.shift;
    // Ends the press before Track, so that the captor no longer counts as the target.
    if (event.phase == PointerPhase::Cancel) EndPress(*pointer);

    // Hovering is brought up to date first, so a finger that lands causes PointerEnter before
    // PointerDown.
    Element* target = Track(*pointer);
    // Settled before the handlers below run, as they may take the target off its panel.
    const bool onScreen = (target != nullptr) && target->GetPanel() == &_screen;
    const bool primary = event.button == platform::PointerButton::Primary;
    if (event.phase == PointerPhase::Move && target) Send(EventFor(EventType::PointerMove, *target, *pointer));
    if (event.phase == PointerPhase::Down && primary) Press(*pointer, target);
    if (event.phase == PointerPhase::Up && primary) {
        Lift(*pointer, target);
        // A lifted finger is nowhere, while a mouse stays. Tracking again sends the finger's
        // PointerLeave events, or finds what lies under the mouse now that the captor is released.
        pointer->present = !event.IsTouch();
        Track(*pointer);
    }
    return onScreen;
}

bool PointerRouter::Handle(const platform::WheelEvent& event) {
    Pointer& mouse = *Find(platform::MousePointerId);
    mouse.pixel = {event.x, event.y};
    // The wheel goes to what lies under the mouse, even while another element has captured it.
    Element* target = PickAt(mouse.pixel);
    if (!target) return false;
    const bool onScreen = target->GetPanel() == &_screen;
    Event wheel = EventFor(EventType::Wheel, *target, mouse);
    wheel.wheel = {event.deltaX, event.deltaY};
    Send(wheel);
    return onScreen;
}

void PointerRouter::Refresh() {
    for (Pointer& pointer : _pointers)
        if (pointer.present || !pointer.hovered.empty()) Track(pointer);
}

Element* PointerRouter::PickAt(Vec2 pixel) const {
    // By index, because Pick lays out the panel, and a Geometry handler may then add one to the
    // list. The first panel with a hit wins.
    for (std::size_t i = 0; i < _screen.Panels().size(); ++i) {
        Panel& panel = *_screen.Panels()[i];
        const Vec2 point = panel.FromScreen(pixel);
        if (!Rect::FromCorners({}, panel.Size()).Contains(point)) continue;
        if (Element* found = panel.Pick(point)) return found;
    }
    return nullptr;
}

void PointerRouter::Capture(int pointerId, Element* captor) {
    // Capture lasts for one press at most: it is ignored while the pointer is up, and EndPress
    // undoes it.
    if (Pointer* pointer = Find(pointerId); pointer && pointer->down) SetCaptor(*pointer, captor);
}

Element* PointerRouter::Captor(int pointerId) const {
    return HasIndex(_pointers, pointerId) ? _pointers[static_cast<std::size_t>(pointerId)].captor.Get() : nullptr;
}

void PointerRouter::CancelClick(int pointerId) {
    if (Pointer* pointer = Find(pointerId)) pointer->clickable.Reset();
}

void PointerRouter::SetCaptor(Pointer& pointer, Element* captor) {
    Element* before = pointer.captor.Get();
    // Stored before the old captor is told, so its handler already sees the new one. Capturing
    // again for the same element tells nobody.
    pointer.captor = captor;
    if (before && before != captor) Tell(EventType::CaptureLost, *before, pointer);
}

Element* PointerRouter::Track(Pointer& pointer) {
    // A captor that was hidden or disabled during the press loses the pointer.
    if (pointer.captor && !(pointer.captor->IsShown() && pointer.captor->IsEnabled())) SetCaptor(pointer, nullptr);
    // The captor stays the target even when the pointer is not present, as when the mouse leaves
    // the window in a drag.
    Element* target = pointer.captor ? pointer.captor.Get() : pointer.present ? PickAt(pointer.pixel) : nullptr;
    Hover(pointer, target);
    return target;
}

// Compares the old and new chains from target to root. Leaving goes from the inside out and
// entering from the outside in; a move between two siblings tells those two, and their parent
// hears nothing.
void PointerRouter::Hover(Pointer& pointer, Element* target) {
    _wasHovered.swap(pointer.hovered);
    pointer.hovered.clear();
    for (Element* element = target; element; element = element->Parent()) pointer.hovered.emplace_back(element);

    for (const Ref<>& element : _wasHovered)
        if (!Holds(pointer.hovered, element)) Tell(EventType::PointerLeave, *element, pointer);
    for (auto element = pointer.hovered.rbegin(); element != pointer.hovered.rend(); ++element)
        if (!Holds(_wasHovered, *element)) Tell(EventType::PointerEnter, **element, pointer);
    _wasHovered.clear();
}

void PointerRouter::Press(Pointer& pointer, Element* target) {
    // The press is fully recorded before PointerDown is sent, because a handler may call Capture,
    // which needs `down`, or CancelClick, which a later assignment would undo.
    pointer.down = true;
    _screen.Focus().OnPress(target);
    Element* clickable = target;
    while (clickable && !clickable->ListensTo(EventType::Click)) clickable = clickable->Parent();
    pointer.pressed = target;
    // A press on a disabled element gives no click, even if an enabled ancestor listens for one.
    pointer.clickable = target && target->IsEnabled() ? clickable : nullptr;
    if (target) Send(EventFor(EventType::PointerDown, *target, pointer));
}

void PointerRouter::Lift(Pointer& pointer, Element* target) {
    // PointerUp goes out while the capture and the click are still pending, so a handler can still
    // call CancelClick.
    if (target) Send(EventFor(EventType::PointerUp, *target, pointer));
    SetCaptor(pointer, nullptr);
    Click(pointer, target);
    EndPress(pointer);
}

// Needs the lift to be over the element that took the press or inside it. Pressing a button's
// label and lifting over its edge still clicks.
void PointerRouter::Click(Pointer& pointer, Element* liftedOver) {
    Element* clickable = pointer.clickable.Get();
    if (!clickable || !clickable->Contains(liftedOver)) return;
    // What was pressed may have been rebuilt under the finger while the thing it belongs to stayed.
    Element* target = clickable->Contains(pointer.pressed.Get()) ? pointer.pressed.Get() : clickable;
    // A click on a button's own contents is aimed at the button itself.
    if (auto* button = target->Closest<Button>(); button == clickable) target = button;
    // Asked again, since a handler may have disabled the target after the press began.
    if (target->IsEnabled()) Send(EventFor(EventType::Click, *target, pointer));
}

void PointerRouter::EndPress(Pointer& pointer) {
    // Lowered first, so that a CaptureLost handler cannot capture the pointer again.
    pointer.down = false;
    pointer.pressed.Reset();
    pointer.clickable.Reset();
    SetCaptor(pointer, nullptr);
}

Event PointerRouter::EventFor(EventType type, Element& target, const Pointer& pointer) const {
    // The id comes from the address, so `pointer` must be an entry of _pointers and not a copy.
    const auto id = static_cast<int>(&pointer - _pointers.data());
    // An element that has left its tree can still be told of it, in the screen's units.
    const Panel& panel = target.IsAttached() ? *target.GetPanel() : _screen;
    return {type, target, panel.FromScreen(pointer.pixel), id, id != platform::MousePointerId, pointer.shift};
}

// Goes straight to the element, past the enabled test in Descend.
void PointerRouter::Tell(EventType type, Element& element, const Pointer& pointer) const {
    Event event = EventFor(type, element, pointer);
    element.Hear(event);
}

// The whole route is on the stack before the first handler runs, so a handler that rebuilds the tree cannot bend it.
void PointerRouter::Climb(const Route& route, Event& event) {
    // For a button in a row, this climbs from button to row to root, and Descend then follows the
    // `inner` links back.
    if (Element* parent = route.element.Parent())
        Climb({*parent, &route}, event);
    else
        Descend(route, event);
}

void PointerRouter::Descend(const Route& route, Event& event) {
    // A disabled element shuts out itself and all inside it, while its ancestors still hear both
    // phases.
    if (!route.element._enabled) return;
    event.phase = Phase::Capture;
    route.element.Hear(event);
    // Stopping during Capture skips everything further in and the whole way back up.
    if (route.inner && !event.stopped) Descend(*route.inner, event);
    event.phase = Phase::Bubble;
    if (!event.stopped) route.element.Hear(event);
}

} // namespace quendari::ui
