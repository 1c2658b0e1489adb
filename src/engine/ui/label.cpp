/*
 * Measures and draws text, and builds a clickable button on top of that. A new text is only stored
 * and marked as changed; ApplyTextStyle later shapes it and drops the old measurement. DoMeasure
 * reports the room the text wants, and drawing arranges the lines in the width of the content
 * rectangle.
 */
#include "engine/ui/label.hpp"

#include "engine/gfx/canvas.hpp"

#include <algorithm>

namespace quendari::ui {

namespace {

gfx::TextAlign AlignOf(Anchor anchor) {
    const float share = ShareBefore(anchor).x;
    return share == 0 ? gfx::TextAlign::Left : share == 1 ? gfx::TextAlign::Right : gfx::TextAlign::Centre;
}

} // namespace

Label::Label(std::string text) : _text(std::move(text)) {
    Node().MeasureBy(*this);
}

Label& Label::Text(std::string text) {
    text = Prepare(std::move(text));
    if (text == _text) return *this;
    _text = std::move(text);
    _textChanged = true;
    Invalidate(Stale::Text);
    return *this;
}

void Label::ApplyTextStyle(const TextStyle& style) {
    const bool givesWay = GetStyle().ellipsis || GetStyle().clip;
    const bool reshape = _textChanged || style.size != _textStyle.size || style.bold != _textStyle.bold;
    if (reshape) _lines.SetText(_text, {style.size, style.bold});
    // Wrapping and giving way alter the measured size but not the shaped text; a new colour or
    // anchor needs neither step.
    if (reshape || style.wrap != _textStyle.wrap || givesWay != _givesWay) Node().ForgetMeasurement();
    _textStyle = style;
    _textChanged = false;
    _givesWay = givesWay;
}

Vec2 Label::DoMeasure(float width, MeasureMode widthMode, float, MeasureMode) {
    if (_text.empty()) return {};
    const bool bounded = widthMode != MeasureMode::Undefined;
    // Infinity is no narrowing. NOLINTNEXTLINE(bugprone-narrowing-conversions)
    Vec2 size = _lines.Measure(bounded && _textStyle.wrap ? width : gfx::UnlimitedWidth);
    // An unwrapped text 300 wide, offered 200, reports 200 with ellipsis or clip on, and 300
    // otherwise.
    if (bounded && (_textStyle.wrap || _givesWay)) size.x = std::min(size.x, width);
    return size;
}

const gfx::TextLayout& Label::Lines() {
    _lines.Arrange({ContentRect().width, AlignOf(_textStyle.anchor), _textStyle.wrap, GetStyle().ellipsis});
    return _lines;
}

Vec2 Label::LinesOrigin() {
    const Rect& room = ContentRect();
    return {room.x, room.y + (room.height - Lines().Bounds().height) * ShareBefore(_textStyle.anchor).y};
}

void Label::DrawContent(gfx::Canvas& canvas) {
    if (!_text.empty()) canvas.DrawText(Lines(), LinesOrigin(), _textStyle.colour);
}

Button::Button(std::function<void()> action) : _action(std::move(action)) {
    Centre().OnClick([this](Event& event) {
        // Clicks bubble, so one aimed at a button nested in this one arrives here too and must not
        // set off both.
        if (&event.target == this) Activate();
    });
}

Button& Button::Text(std::string text) {
    Label::Text(std::move(text));
    return *this;
}

Button& Button::Action(std::function<void()> action) {
    _action = std::move(action);
    return *this;
}

void Button::Activate() {
    // A copy, because the action may replace itself.
    if (const auto action = _action; action && IsEnabled()) action();
}

} // namespace quendari::ui
