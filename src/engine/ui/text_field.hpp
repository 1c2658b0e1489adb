#pragma once

#include "engine/gfx/text_layout.hpp"
#include "engine/platform/input.hpp"
#include "engine/platform/keyboard.hpp"
#include "engine/ui/element.hpp"

namespace quendari::ui {

/// One line of editable text. The field is its own input box and has no look of its own: give it a background, a border
/// and a padding. It is one line high and, whatever it holds, as wide as its style makes it.
class TextField : public Fluent<TextField>, private Measurable {
public:
    TextField();

    [[nodiscard]] const std::string& GetText() const { return _text; }
    /// Reports no change. The caret goes to the end, unless the text is the one the field already has.
    TextField& Text(std::string_view text);

    /// In UTF-16 units; what does not fit is not typed.
    TextField& MaxLength(int units);
    /// Shows dots, and refuses to be copied.
    TextField& Password(bool on = true);
    /// Asks a phone for its number pad. Other characters can still be typed.
    TextField& NumberPad(bool on = true);
    /// The text's colour unless set.
    TextField& CaretColour(Colour colour);
    TextField& SelectionColour(Colour colour);

    /// Hears every edit by the player, with the new text. It may call Text.
    TextField& OnChange(std::function<void(const std::string&)> handler);
    /// Hears Enter, after the field has lost the focus.
    TextField& OnSubmit(std::function<void()> handler);
    TextField& OnFocusIn(Handler handler) { return On(EventType::FocusIn, std::move(handler)); }
    /// Not sent to a field that loses the focus by being removed.
    TextField& OnFocusOut(Handler handler) { return On(EventType::FocusOut, std::move(handler)); }

    /// Does nothing unless the field is shown and enabled.
    void Focus();
    void Blur();
    [[nodiscard]] bool IsFocused() const { return _focused; }
    TextField& SelectAll();
    [[nodiscard]] std::string_view Selection() const;

    /// What is drawn: dots for a password, and with the text that an input method is composing.
    [[nodiscard]] const gfx::TextLayout& Line() const { return _line; }

    [[nodiscard]] std::string_view TypeName() const override { return "TextField"; }

private:
    friend class KeyboardFocus;

    void SetFocused(bool focused);
    void OnKey(const platform::KeyEvent& event);
    void Type(std::string_view text);
    void Compose(std::string_view text);
    void Rewrite(const platform::TextEditedEvent& edit);
    [[nodiscard]] platform::TextInputState Describe() const;
    [[nodiscard]] bool IsDescribedBy(const platform::TextInputState& state) const;

    [[nodiscard]] std::size_t SelectionStart() const { return _anchor < _caret ? _anchor : _caret; }
    [[nodiscard]] std::size_t Beside(bool forwards) const;
    [[nodiscard]] platform::KeyboardKind Kind() const;
    [[nodiscard]] Rect PixelBounds() const;
    void MoveCaret(std::size_t to, bool extend);
    void Step(bool forwards, bool extend);
    void Erase(bool forwards);
    void Copy() const;
    void Commit(const std::string& text, std::size_t anchor, std::size_t caret);
    void PointAt(const Event& event, bool extend);

    void Reshape();
    void RestartBlinking();
    [[nodiscard]] std::size_t ToShown(std::size_t offset) const;
    [[nodiscard]] std::size_t FromShown(std::size_t offset) const;
    [[nodiscard]] float CaretX() const;
    [[nodiscard]] Vec2 LineOrigin() const;
    void KeepCaretInView();

    Vec2 DoMeasure(float width, MeasureMode widthMode, float height, MeasureMode heightMode) override;
    void ApplyTextStyle(const TextStyle& style) override;
    void DrawContent(gfx::Canvas& canvas) override;

    std::string _text;
    std::string _composition;
    std::size_t _anchor = 0; ///< The selection lies between it and the caret; both count bytes.
    std::size_t _caret = 0;
    int _maxLength = std::numeric_limits<int>::max();
    bool _password = false;
    bool _numberPad = false;
    bool _focused = false;
    bool _caretLit = false;

    gfx::TextLayout _line;
    TextStyle _textStyle;
    float _scroll = 0;
    std::optional<Colour> _caretColour;
    Colour _selectionColour{0.3f, 0.5f, 0.9f, 0.45f};
    Timer _blink;
    Signal<const std::string&> _changed;
    Signal<> _submitted;
};

} // namespace quendari::ui
