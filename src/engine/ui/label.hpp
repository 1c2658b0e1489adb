#pragma once

#include "engine/gfx/text_layout.hpp"
#include "engine/ui/element.hpp"

namespace quendari::ui {

/// Shows a text, which is never read as markup. The text sizes the label unless it has children; an empty one takes no
/// room. Glyphs may reach outside the label.
class Label : public Fluent<Label>, protected Measurable {
public:
    explicit Label(std::string text = {});

    Label& Text(std::string text);
    /// As stored, that is, after Prepare.
    [[nodiscard]] const std::string& GetText() const { return _text; }

    /// The lines as they are drawn, and the top left corner that they are measured from.
    [[nodiscard]] const gfx::TextLayout& Lines();
    [[nodiscard]] Vec2 LinesOrigin();

    [[nodiscard]] std::string_view TypeName() const override { return "Label"; }

protected:
    /// Sees every text given to Text. A class that overrides it calls Text from its own constructor.
    [[nodiscard]] virtual std::string Prepare(std::string text) const { return text; }
    Vec2 DoMeasure(float width, MeasureMode widthMode, float height, MeasureMode heightMode) override;

    void DrawContent(gfx::Canvas& canvas) override;
    void ApplyTextStyle(const TextStyle& style) override;

private:
    std::string _text;
    gfx::TextLayout _lines;
    TextStyle _textStyle;
    bool _textChanged = true;
    bool _givesWay = false;
};

/// Runs an action when it is clicked. It shows its own text, centred, or children, and has no look of its own.
/// Of nested buttons only the innermost acts.
class Button : public Fluent<Button, Label> {
public:
    explicit Button(std::function<void()> action = {});

    Button& Text(std::string text);
    /// Replaces the action.
    Button& Action(std::function<void()> action);
    /// Runs the action without a pointer, as a keyboard would. A disabled button does nothing.
    void Activate();

    [[nodiscard]] std::string_view TypeName() const override { return "Button"; }

private:
    std::function<void()> _action;
};

/// 0, 0.5 or 1 on each axis: how much of the spare room lies before a text.
[[nodiscard]] constexpr Vec2 ShareBefore(Anchor anchor) {
    const int index = static_cast<int>(anchor);
    const int column = index % 3;
    const int row = index / 3;
    return {static_cast<float>(column) / 2, static_cast<float>(row) / 2};
}

} // namespace quendari::ui
