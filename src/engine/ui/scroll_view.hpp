#pragma once

#include "engine/ui/element.hpp"

namespace quendari::ui {

enum class Axis : std::uint8_t { Vertical, Horizontal };

/// Shows part of a longer content, moved by the wheel, by its scroller, or by a finger with momentum. A finger that
/// scrolls clicks nothing. It is as large as its content unless its style or its parent says less. Of nested views the
/// innermost that can move that way does.
class ScrollView : public Fluent<ScrollView> {
public:
    /// A horizontal view has its content in a row, and no scroller.
    explicit ScrollView(Axis axis = Axis::Vertical);

    /// Holds whatever is added to the view. Style it for paddings and alignment that scroll along.
    [[nodiscard]] Element& Content() override { return _content; }
    /// The bar beside the content, there only while there is something to scroll, and the part of it that is dragged.
    [[nodiscard]] Element& Scroller() { return _scroller; }
    [[nodiscard]] Element& Thumb() { return _thumb; }

    ScrollView& HideScroller();
    /// Units to a notch of the wheel.
    ScrollView& WheelStep(float step);
    /// May be called on a view that is still being built: the offset is held to the content once that is laid out.
    ScrollView& ScrollTo(float offset);
    /// Scrolls as little as brings a laid-out descendant into view.
    void Reveal(const Element& descendant);

    [[nodiscard]] float Offset() const { return _offset; }
    [[nodiscard]] float MaxOffset() const;

    [[nodiscard]] std::string_view TypeName() const override { return "ScrollView"; }

private:
    /// A finger on the content.
    struct Drag {
        int pointerId = 0;
        Vec2 pressedAt;
        float position = 0;
        bool scrolling = false;
        float velocity = 0;
        float offsetAtLastTick = 0;
    };

    [[nodiscard]] float Along(Vec2 vector) const { return _axis == Axis::Vertical ? vector.y : vector.x; }
    [[nodiscard]] float ViewLength() const { return Along(_viewport.Bounds().Size()); }
    [[nodiscard]] float ThumbLength() const;
    bool MoveTo(float offset);
    void Fit();

    void OnWheel(Event& event);
    void OnFingerDown(Event& event);
    void OnFingerMove(Event& event);
    void OnFingerUp(Event& event);
    void StartScrolling();
    void Coast(float velocity);
    void OnScrollerDown(Event& event);
    void OnScrollerMove(Event& event);

    Axis _axis;
    Element& _viewport;
    Element& _content;
    Element& _scroller;
    Element& _thumb;
    float _offset = 0;
    float _wheelStep = 60;
    bool _wantsScroller;
    std::optional<Drag> _drag;
    float _thumbGrip = 0;
    Timer _speedometer;
    Timer _momentum;
    Timer _settle;
};

} // namespace quendari::ui
