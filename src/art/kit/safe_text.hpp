#pragma once

#include "art/kit/script_runs.hpp"
#include "engine/ui/label.hpp"

namespace quendari {

namespace SafeMeasure {

/// Logs every measuring request of a `SafeLabel` or `SafeButton`.
inline bool TraceEnabled = false;

/// A wrapping text that is offered less than one unit of width is not worth laying out.
bool ShouldSkip(const ui::Label& label, float width, ui::MeasureMode widthMode, float height,
                ui::MeasureMode heightMode);

} // namespace SafeMeasure

/// Passes every text through `ScriptRuns::Fix`, and every measurement through `SafeMeasure::ShouldSkip`.
template <class Self, class Base>
class SafeText : public ui::Fluent<Self, Base> {
public:
    using ui::Fluent<Self, Base>::Fluent;

    Self& Text(std::string text) { return static_cast<Self&>(Base::Text(std::move(text))); }

private:
    [[nodiscard]] std::string Prepare(std::string text) const final { return ScriptRuns::Fix(std::move(text)); }

    Vec2 DoMeasure(float width, ui::MeasureMode widthMode, float height, ui::MeasureMode heightMode) final {
        if (SafeMeasure::ShouldSkip(*this, width, widthMode, height, heightMode)) return {};
        return Base::DoMeasure(width, widthMode, height, heightMode);
    }
};

/// The label of every text in the game.
class SafeLabel : public SafeText<SafeLabel, ui::Label> {
public:
    explicit SafeLabel(std::string text = {}) { Text(std::move(text)); }

    [[nodiscard]] std::string_view TypeName() const override { return "SafeLabel"; }
};

/// The button of every action in the game.
class SafeButton : public SafeText<SafeButton, ui::Button> {
public:
    explicit SafeButton(std::function<void()> onClick = {}) : SafeText(std::move(onClick)) {}

    [[nodiscard]] std::string_view TypeName() const override { return "SafeButton"; }
};

} // namespace quendari
