/*
 * Edits one line of UTF-8 text with a caret, a selection and a text still being composed, and
 * draws it from a shaped line. Keys, typed text and whole rewrites arrive through private methods
 * open to KeyboardFocus. Those that edit the text end in Commit, which stores it, drops the
 * composition, reshapes the line and only then tells the change handlers. _anchor and _caret are
 * byte offsets into _text, whereas _line holds what is shown, so ToShown and FromShown translate
 * between the two. Drawing settles the sideways scroll before it places the line.
 */
#include "engine/ui/text_field.hpp"

#include "base/utf8.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/ui/keyboard_focus.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel.hpp"

#include <algorithm>

namespace quendari::ui {

namespace {

using platform::Key;

// Three bytes in UTF-8, which is why offsets into a shown password are multiples of
// PasswordDot.size().
constexpr std::string_view PasswordDot = "•";
constexpr double BlinkSeconds = 0.53;
constexpr float CaretWidth = 2;
/// The caret and the selection leave this share of the line free above and below.
constexpr float MarkInset = 0.08f;

bool StartsCharacter(char byte) {
    // Later bytes of a UTF-8 character have the form 10xxxxxx. Of the two bytes of "é", C3 starts
    // a character and A9 does not.
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

/// The character boundary at or before `offset`.
std::size_t Boundary(std::string_view text, std::size_t offset) {
    if (offset >= text.size()) return text.size();
    while (offset > 0 && !StartsCharacter(text[offset])) --offset;
    return offset;
}

/// Valid UTF-8 without line breaks or other control characters.
std::string OneLine(std::string_view text) {
    std::string line;
    for (const char32_t character : Utf8::Decode(text))
        if (character >= U' ' && (character < 0x7F || character > 0x9F)) Utf8::Append(line, character);
    return line;
}

} // namespace

TextField::TextField() {
    Node().MeasureBy(*this);
    Reshape();
    TextAlign(Anchor::MiddleLeft);
    // A finger may be about to scroll the page, so it only counts once it has tapped.
    OnPointerDown([this](Event& event) {
        if (event.touch) return;
        CapturePointer(event.pointerId);
        // Shift extends a selection only in a field that already had the focus; otherwise the
        // press sets a fresh caret.
        PointAt(event, event.shift && _focused);
    });
    On(EventType::PointerMove, [this](Event& event) {
        if (HasPointer(event.pointerId)) PointAt(event, true);
    });
    OnClick([this](Event& event) {
        if (event.touch) PointAt(event, false);
    });
}

TextField& TextField::Text(std::string_view text) {
    const std::string line(Utf8::Utf16Prefix(OneLine(text), _maxLength));
    // The comparison comes after cleaning and cutting, so setting the same text again leaves
    // caret, selection and composition alone.
    if (line == _text) return *this;
    _text = line;
    // Must precede Reshape, which inserts the composition at the caret: an old caret past the end
    // of a shorter text would make that insert throw.
    _anchor = _caret = _text.size();
    _composition.clear();
    Reshape();
    return *this;
}

TextField& TextField::MaxLength(int units) {
    _maxLength = units;
    // Passing the text through Text again cuts it to the new limit. If it already fits, nothing
    // moves.
    return Text(_text);
}

TextField& TextField::Password(bool on) {
    if (std::exchange(_password, on) != on) Reshape();
    return *this;
}

TextField& TextField::NumberPad(bool on) {
    _numberPad = on;
    return *this;
}

TextField& TextField::CaretColour(Colour colour) {
    if (std::exchange(_caretColour, colour) != colour) Repaint();
    return *this;
}

TextField& TextField::SelectionColour(Colour colour) {
    if (std::exchange(_selectionColour, colour) != colour) Repaint();
    return *this;
}

TextField& TextField::OnChange(std::function<void(const std::string&)> handler) {
    _changed.Listen(std::move(handler));
    return *this;
}

TextField& TextField::OnSubmit(std::function<void()> handler) {
    _submitted.Listen(std::move(handler));
    return *this;
}

void TextField::Focus() {
    if (IsShown() && IsEnabled()) GetPanel()->Focus().Give(this);
}

void TextField::Blur() {
    if (_focused && IsAttached()) GetPanel()->Focus().Clear();
}

TextField& TextField::SelectAll() {
    _anchor = 0;
    // Extending leaves the anchor at 0, so the selection spans the whole text with the caret at
    // its end.
    MoveCaret(_text.size(), true);
    return *this;
}

std::string_view TextField::Selection() const {
    return std::string_view(_text).substr(SelectionStart(), std::max(_anchor, _caret) - SelectionStart());
}

void TextField::SetFocused(bool focused) {
    // Set before Compose, whose call to RestartBlinking reads it to start the blinking or leave
    // the caret dark.
    _focused = focused;
    Compose({});
}

void TextField::OnKey(const platform::KeyEvent& event) {
    if (!_composition.empty()) return; // The input method is using the keys.
    switch (event.key) {
    case Key::Left: return Step(false, event.shift);
    case Key::Right: return Step(true, event.shift);
    case Key::Home:
    case Key::Up: return MoveCaret(0, event.shift);
    case Key::End:
    case Key::Down: return MoveCaret(_text.size(), event.shift);
    case Key::Backspace: return Erase(false);
    case Key::Delete: return Erase(true);
    case Key::SelectAll: SelectAll(); return;
    case Key::Copy: return Copy();
    // Typing nothing replaces the selection with nothing, which removes it.
    case Key::Cut: Copy(); return Type({});
    case Key::Paste:
        if (const std::string pasted = GetPanel()->Focus().Clipboard(); !pasted.empty()) Type(pasted);
        return;
    case Key::Enter: Blur(); return _submitted.Emit();
    case Key::Tab: return;
    }
}

void TextField::Type(std::string_view text) {
    std::string edited = _text;
    edited.erase(SelectionStart(), Selection().size());
    // The room is counted after the selection is gone. With a limit of 10 and "gh" selected in
    // "abcdefgh", 6 units stay, so typing "12345" adds "1234" and the caret lands at 10.
    const std::string typed(Utf8::Utf16Prefix(OneLine(text), _maxLength - Utf8::Utf16Length(edited)));
    edited.insert(SelectionStart(), typed);
    const std::size_t caret = SelectionStart() + typed.size();
    Commit(edited, caret, caret);
}

void TextField::Compose(std::string_view text) {
    // A password never shows a composition, as its line holds only dots.
    _composition = _password ? std::string() : OneLine(text);
    Reshape();
    RestartBlinking();
}

void TextField::Rewrite(const platform::TextEditedEvent& edit) {
    std::string text = OneLine(edit.text);
    if (Utf8::Utf16Length(text) <= _maxLength) return Commit(text, edit.anchor, edit.caret);

    // What was typed or pasted ends at the caret: that is what gives way, not the end of the text.
    const std::string tail(Utf8::Utf16Prefix(std::string_view(text).substr(Boundary(text, edit.caret)), _maxLength));
    // With a limit of 5, "abcXYZde" and the caret after Z, the tail is "de" and the head gets 3
    // units, "abc". The result is "abcde" with the caret at 3.
    const std::string head(Utf8::Utf16Prefix(text, _maxLength - Utf8::Utf16Length(tail)));
    Commit(head + tail, head.size(), head.size());
}

void TextField::Commit(const std::string& text, std::size_t anchor, std::size_t caret) {
    const bool changed = text != _text;
    _text = text;
    // Offsets from a rewrite may fall inside a character or past the end, so both are snapped to a
    // boundary of the new text.
    _anchor = Boundary(_text, anchor);
    _caret = Boundary(_text, caret);
    Compose({});
    // The handlers get a copy of their own, since they may set the text.
    if (changed) _changed.Emit(text);
}

std::size_t TextField::Beside(bool forwards) const {
    // The layout decides where a caret may stop, so the offset goes to the shown line and back.
    return FromShown(forwards ? _line.NextCaret(ToShown(_caret)) : _line.PreviousCaret(ToShown(_caret)));
}

void TextField::MoveCaret(std::size_t to, bool extend) {
    _caret = to;
    if (!extend) _anchor = to;
    RestartBlinking();
}

void TextField::Step(bool forwards, bool extend) {
    // Without shift, an arrow key collapses the selection to the side it points to: from 2 to 5,
    // Right goes to 5 and Left to 2.
    if (!extend && _anchor != _caret)
        MoveCaret(forwards ? std::max(_anchor, _caret) : SelectionStart(), false);
    else
        MoveCaret(Beside(forwards), extend);
}

/// Backspace takes one character, so that a wrong vowel sign does not cost the whole syllable.
void TextField::Erase(bool forwards) {
    // With nothing selected, the victim is selected first and then typed away. In "né" with the
    // caret at 3, Boundary steps from 2 back to 1, so both bytes of "é" go. At the start of the
    // text Backspace selects nothing and reports no change.
    if (_anchor == _caret) _anchor = forwards ? Beside(true) : Boundary(_text, _caret > 0 ? _caret - 1 : 0);
    Type({});
}

void TextField::Copy() const {
    // An empty selection leaves the clipboard as it was.
    if (!_password && _anchor != _caret) GetPanel()->Focus().SetClipboard(std::string(Selection()));
}

void TextField::PointAt(const Event& event, bool extend) {
    // The shown line contains the composition but _text does not, so it has to go before a place
    // in the line can stand for an offset in the text.
    if (!_composition.empty()) Compose({});
    MoveCaret(FromShown(_line.CaretAt(ToLocal(event.position).x - LineOrigin().x)), extend);
    Focus();
}

platform::KeyboardKind TextField::Kind() const {
    using platform::KeyboardKind;
    return _password ? KeyboardKind::Password : _numberPad ? KeyboardKind::Number : KeyboardKind::Text;
}

Rect TextField::PixelBounds() const {
    return Affine::Scaling(Vec2{1, 1} * GetPanel()->Scale()).Bounds(WorldBounds());
}

platform::TextInputState TextField::Describe() const {
    const Rect box = PixelBounds();
    return {Kind(), _text, _anchor, _caret, box.x, box.y, box.width, box.height};
}

bool TextField::IsDescribedBy(const platform::TextInputState& state) const {
    // Must compare the same values that Describe fills in, or a change in one of them goes
    // unnoticed.
    return state.kind == Kind() && state.text == _text && state.anchor == _anchor && state.caret == _caret &&
           Rect{state.x, state.y, state.width, state.height} == PixelBounds();
}

void TextField::Reshape() {
    std::string shown;
    if (_password) {
        while (shown.size() < ToShown(_text.size())) shown += PasswordDot;
    } else {
        shown = _text;
        // The composition is only shown at the caret; it enters _text when it is committed.
        shown.insert(_caret, _composition);
    }
    _line.SetText(shown, {_textStyle.size, _textStyle.bold});
    _line.Arrange({});
    Repaint();
}

void TextField::RestartBlinking() {
    _blink.Cancel();
    // The caret lights up at once, so it stays visible while it moves. Without the focus it goes
    // dark and no timer is left running.
    _caretLit = _focused;
    Repaint();
    if (!_focused) return;
    _blink = Every(BlinkSeconds, [this, lit = false]() mutable {
        _caretLit = lit = !lit;
        Repaint();
    });
}

std::size_t TextField::ToShown(std::size_t offset) const {
    if (!_password) return offset;
    // For a password "né", offset 3 has two characters before it and becomes 6; FromShown turns 6
    // into two dots and walks two characters back to 3.
    const auto characters = std::count_if(_text.data(), _text.data() + offset, StartsCharacter);
    return static_cast<std::size_t>(characters) * PasswordDot.size();
}

std::size_t TextField::FromShown(std::size_t offset) const {
    if (!_password) return Boundary(_text, offset);
    std::size_t end = 0;
    for (std::size_t dots = offset / PasswordDot.size(); dots > 0 && end < _text.size(); --dots) Utf8::Next(_text, end);
    return end;
}

float TextField::CaretX() const {
    return _line.CaretX(ToShown(_caret) + _composition.size());
}

Vec2 TextField::LineOrigin() const {
    const Vec2 spare = ContentRect().Size() - _line.Bounds().Size();
    const Vec2 share = ShareBefore(_textStyle.anchor);
    // A line wider than the field has no spare width to share out, so it starts at the left edge
    // and only _scroll moves it.
    return ContentRect().Position() + Vec2{std::max(0.0f, spare.x) * share.x - _scroll, spare.y * share.y};
}

void TextField::KeepCaretInView() {
    const float room = ContentRect().width;
    // Moves no further than the caret needs: with room for 100 and the caret at 130, a scroll of 0
    // becomes 30. A field without the focus shows the start of its text.
    _scroll = _focused ? Clamp(_scroll, CaretX() - room, CaretX()) : 0;
    // After a deletion this pulls the line back, so that no gap opens behind its end.
    _scroll = Clamp(_scroll, 0, std::max(0.0f, _line.Bounds().width - room));
}

Vec2 TextField::DoMeasure(float, MeasureMode, float, MeasureMode) {
    return {_textStyle.size, _textStyle.size * gfx::LineHeightEm};
}

void TextField::ApplyTextStyle(const TextStyle& style) {
    if (std::exchange(_textStyle, style) == style) return;
    Reshape();
    // The measured size depends on the font size and not on the text, so edits need no new
    // measurement.
    Node().ForgetMeasurement();
}

void TextField::DrawContent(gfx::Canvas& canvas) {
    // Must run before LineOrigin, which subtracts the scroll.
    KeepCaretInView();
    const Vec2 origin = LineOrigin();
    const float inset = _line.Bounds().height * MarkInset;
    const float top = origin.y + inset;
    const float bottom = origin.y + _line.Bounds().height - inset;
    const auto mark = [&](float fromX, float toX, float fromY, Colour colour) {
        // The anchor may lie on either side of the caret, so the ends are put in order here.
        const Vec2 corner{origin.x + std::min(fromX, toX), fromY};
        canvas.FillBox({Rect::FromCorners(corner, {origin.x + std::max(fromX, toX), bottom})}, colour);
    };

    // Wider than the content by a caret on each side, since a caret at either edge is centred on
    // it and would lose half its width.
    canvas.PushClip({{ContentRect().x - CaretWidth, 0, ContentRect().width + 2 * CaretWidth, Bounds().height}});
    if (!_composition.empty())
        mark(_line.CaretX(_caret), CaretX(), bottom - CaretWidth, _textStyle.colour);
    else if (_focused && _anchor != _caret)
        mark(_line.CaretX(ToShown(_anchor)), CaretX(), top, _selectionColour);
    canvas.DrawText(_line, origin, _textStyle.colour);
    if (_caretLit)
        mark(CaretX() - CaretWidth / 2, CaretX() + CaretWidth / 2, top, _caretColour.value_or(_textStyle.colour));
    canvas.PopClip();
}

} // namespace quendari::ui
