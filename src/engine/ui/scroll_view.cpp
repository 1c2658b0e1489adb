/*
 * Scrolls a long content inside a clipping viewport by shifting it, and keeps a thumb beside it in
 * step. Wheel, finger, thumb, coasting and Reveal go through MoveTo, which holds the offset to the
 * content and places content and thumb together. Fit runs when the viewport, the content or the
 * scroller changes geometry, so the limits follow the layout. A finger's press, moves and release
 * share _drag, and the speed that a frame timer gathers there is what Coast starts from. Other
 * input cancels the coasting before it moves the content, since both write the offset.
 */
#include "engine/ui/scroll_view.hpp"

#include "engine/ui/panel.hpp"
#include "engine/ui/pointer_router.hpp"

#include <algorithm>

namespace quendari::ui {

namespace {

constexpr float ScrollerWidth = 8;
constexpr float MinThumbLength = 28;
/// Content that overshoots by less than this is taken to fit.
constexpr float FitTolerance = 0.5f;
/// How far a finger may wander and still be a tap.
constexpr float DragThreshold = 12;
/// The speed of a drag is that of about its last so many seconds.
constexpr float VelocityMemory = 0.05f;
/// Coasting slows to 1/e of its speed in so many seconds, and stops below RestSpeed units a second.
constexpr float CoastSeconds = 0.35f;
constexpr float RestSpeed = 40;

class Viewport final : public Element {
public:
    Viewport() { Node().LetChildrenOverflow(); }
};

/// False before the first layout, and under an element that is not displayed.
bool HasRoom(const Element& element) {
    return element.Bounds().Size() != Vec2{};
}

} // namespace

ScrollView::ScrollView(Axis axis)
    : _axis(axis), _viewport(Make<Viewport>()), _content(Make()), _scroller(Make()), _thumb(Make()),
      _wantsScroller(axis == Axis::Vertical) {
    const Direction direction = axis == Axis::Vertical ? Direction::Column : Direction::Row;
    const auto fit = [this] { Fit(); };
    _content.Name("content").FlexDirection(direction).NoShrink().OnGeometry(fit);
    _viewport.Name("viewport").FlexDirection(direction).Grow().Clip().OnGeometry(fit).Add(_content);
    _thumb.Name("thumb").Absolute().Left(0).Right(0).Radius(ScrollerWidth / 2).Background({0.5f, 0.5f, 0.5f, 0.8f});
    _scroller.Name("scroller").Width(ScrollerWidth).NoShrink().Display(false).OnGeometry(fit).Add(_thumb);
    _scroller.OnPointerDown([this](Event& event) { OnScrollerDown(event); });
    _scroller.On(EventType::PointerMove, [this](Event& event) { OnScrollerMove(event); });

    Row();
    // Add would put these two into the content, so AppendChild makes them children of the view
    // itself.
    AppendChild(_viewport);
    AppendChild(_scroller);
    On(EventType::Wheel, [this](Event& event) { OnWheel(event); });
    On(
        EventType::PointerDown, [this](Event& event) { OnFingerDown(event); }, Phase::Capture);
    On(EventType::PointerMove, [this](Event& event) { OnFingerMove(event); });
    On(
        EventType::PointerUp, [this](Event& event) { OnFingerUp(event); }, Phase::Capture);
}

ScrollView& ScrollView::HideScroller() {
    _wantsScroller = false;
    _scroller.Display(false);
    return *this;
}

ScrollView& ScrollView::WheelStep(float step) {
    _wheelStep = step;
    return *this;
}

ScrollView& ScrollView::ScrollTo(float offset) {
    _momentum.Cancel();
    MoveTo(offset);
    // The content may be about to grow, so the offset is only held to it after the next layout.
    _offset = std::max(0.0f, offset);
    // A layout that changes no geometry calls no Fit, so a timer makes sure of one. Cancelling
    // drops the timer of an earlier call.
    _settle.Cancel();
    _settle = After(0, [this] { Fit(); });
    return *this;
}

void ScrollView::Reveal(const Element& descendant) {
    const Affine toContent = _content.WorldTransform().Inverse() * descendant.WorldTransform();
    const Rect box = toContent.Bounds({0, 0, descendant.Bounds().width, descendant.Bounds().height});
    const float start = Along(box.Position() + _content.Bounds().Position());
    _momentum.Cancel();
    // With a view of 100 at offset 0, an item from 150 to 190 gives max(0, 90) = 90, which puts
    // its end at the view's end. From offset 200 the same item gives min(150, 200) = 150. An item
    // longer than the view shows its start.
    MoveTo(std::min(start, std::max(_offset, start + Along(box.Size()) - ViewLength())));
}

float ScrollView::MaxOffset() const {
    const float excess = Along(_content.Bounds().Position() + _content.Bounds().Size()) - ViewLength();
    return excess > FitTolerance ? excess : 0;
}

float ScrollView::ThumbLength() const {
    const float track = _scroller.ContentRect().height;
    // A view of 300 over a content of 900 has a MaxOffset of 600, so the thumb takes a third of
    // the track. The minimum keeps it large enough to grab, but it never outgrows the track.
    const float share = MaxOffset() > 0 ? ViewLength() / (ViewLength() + MaxOffset()) : 1;
    return std::min(track, std::max(MinThumbLength, track * share));
}

bool ScrollView::MoveTo(float offset) {
    const float before = std::exchange(_offset, Clamp(offset, 0, MaxOffset()));
    _content.Translate(_axis == Axis::Horizontal ? -_offset : 0, _axis == Axis::Vertical ? -_offset : 0);
    _thumb.Translate(0, (_scroller.ContentRect().height - ThumbLength()) * InverseLerp(0, MaxOffset(), _offset));
    return _offset != before;
}

void ScrollView::Fit() {
    if (!HasRoom(_viewport)) return;
    _scroller.Display(_wantsScroller && MaxOffset() > 0);
    // The scroller narrows the content, which may grow longer for it; the offset is judged in the layout that follows.
    if (_scroller.GetStyle().displayed && !HasRoom(_scroller)) return;
    _thumb.Height(ThumbLength());
    MoveTo(_offset);
}

void ScrollView::OnWheel(Event& event) {
    // Most mice have one wheel, so it also serves a view that runs across.
    const float notches = _axis == Axis::Horizontal && event.wheel.x != 0 ? event.wheel.x : event.wheel.y;
    _momentum.Cancel();
    // At either end nothing moves and the event goes on, so a view around this one can take the
    // wheel.
    if (MoveTo(_offset + notches * _wheelStep)) event.Stop();
}

void ScrollView::OnFingerDown(Event& event) {
    // A second finger is ignored while the first is scrolling. Before that, the latest finger down
    // replaces the one in _drag.
    if (!event.touch || (_drag && HasPointer(_drag->pointerId))) return;
    const Vec2 position = ToLocal(event.position);
    _drag = Drag{event.pointerId, position, Along(position)};
    // A touch that catches a moving list is meant to stop it.
    if (_momentum.IsRunning()) GetPanel()->Pointers().CancelClick(event.pointerId);
    _momentum.Cancel();
}

void ScrollView::OnFingerMove(Event& event) {
    if (!_drag || _drag->pointerId != event.pointerId) return;
    const Vec2 position = ToLocal(event.position);
    if (!_drag->scrolling) {
        const Vec2 travel = position - _drag->pressedAt;
        const float along = std::abs(Along(travel));
        // Swapping x and y makes Along measure the travel across the view. In a vertical view a
        // travel of (5, 14) scrolls, while (20, 14) does not.
        if (along < DragThreshold || along < std::abs(Along({travel.y, travel.x}))) return;
        // A finger moving towards higher coordinates uncovers what lies before, so its room is the
        // offset; the other way it is what remains to the end.
        const float room = Along(travel) > 0 ? _offset : MaxOffset() - _offset;
        const bool outerViewTakesIt =
            room <= 0 && (Parent() != nullptr) && (Parent()->Closest<ScrollView>() != nullptr);
        if (MaxOffset() == 0 || outerViewTakesIt || GetPanel()->Pointers().Captor(event.pointerId)) return;
        // Takes the threshold out of the first step so that the content does not jump. Pressed at
        // 100 and now at 115, the position becomes 112 and the content moves by 3.
        _drag->position += std::copysign(DragThreshold, Along(travel));
        StartScrolling();
    }
    MoveTo(_offset + std::exchange(_drag->position, Along(position)) - Along(position));
    event.Stop();
}

void ScrollView::StartScrolling() {
    _drag->scrolling = true;
    _drag->offsetAtLastTick = _offset;
    CapturePointer(_drag->pointerId);
    GetPanel()->Pointers().CancelClick(_drag->pointerId);

    _speedometer.Cancel();
    // Sampled by frame and not by event, so a finger that rests before it lifts loses its speed
    // although no moves arrive. After a frame of 0.05 s the old speed keeps a weight of 1/e, about
    // 0.37.
    _speedometer = EveryFrame([this, last = 0.0](double now) mutable {
        if (!_drag || !HasPointer(_drag->pointerId)) return false;
        const auto elapsed = static_cast<float>(now - std::exchange(last, now));
        const float moved = _offset - std::exchange(_drag->offsetAtLastTick, _offset);
        if (elapsed > 0) _drag->velocity = Lerp(moved / elapsed, _drag->velocity, std::exp(-elapsed / VelocityMemory));
        return true;
    });
}

void ScrollView::OnFingerUp(Event& event) {
    if (!_drag || _drag->pointerId != event.pointerId) return;
    // The velocity stays 0 until the finger scrolls, so a tap never coasts.
    if (std::abs(_drag->velocity) > RestSpeed) Coast(_drag->velocity);
    _drag.reset();
}

void ScrollView::Coast(float velocity) {
    // The offset is worked out from the start, not added up, so the frame rate does not change the
    // path. At 1000 units a second it nears 350 units and stops after about 336, where the speed
    // falls to 40. It also ends when MoveTo holds the offset back at an end of the content.
    _momentum = EveryFrame([this, velocity, start = _offset](double seconds) {
        const float speedLeft = std::exp(static_cast<float>(-seconds) / CoastSeconds);
        const float offset = start + velocity * CoastSeconds * (1 - speedLeft);
        MoveTo(offset);
        return offset == _offset && std::abs(velocity) * speedLeft > RestSpeed;
    });
}

void ScrollView::OnScrollerDown(Event& event) {
    _momentum.Cancel();
    // A press beside the thumb grips it by its middle, so the thumb jumps to the pointer.
    _thumbGrip = &event.target == &_thumb ? _thumb.ToLocal(event.position).y : ThumbLength() / 2;
    // The capture must come before OnScrollerMove, which ignores pointers that the scroller does
    // not hold.
    _scroller.CapturePointer(event.pointerId);
    GetPanel()->Pointers().CancelClick(event.pointerId);
    OnScrollerMove(event);
}

void ScrollView::OnScrollerMove(Event& event) {
    if (!_scroller.HasPointer(event.pointerId)) return;
    const float travel = _scroller.ContentRect().height - ThumbLength();
    MoveTo(MaxOffset() * InverseLerp(0, travel, _scroller.ToLocal(event.position).y - _thumbGrip));
    event.Stop();
}

} // namespace quendari::ui
