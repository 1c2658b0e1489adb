#pragma once

#include "engine/ui/painted.hpp"

namespace quendari {

/// A vector drawing that the pointer passes through: `ui::Make<Drawn>([](gfx::Painter& painter, Rect content) {…})`.
/// It is painted once for each size; call `Repaint` when the drawing changes with time.
class Drawn : public ui::Fluent<Drawn, ui::Painted> {
public:
    explicit Drawn(Drawing draw = {}) : Fluent(std::move(draw)) { IgnorePointer(); }

    [[nodiscard]] std::string_view TypeName() const override { return "Drawn"; }
};

/// Begins a new path with one closed shape, ready for `Fill` and `Stroke`.
void TraceCircle(gfx::Painter& painter, Vec2 centre, float radius);
void TraceRoundRect(gfx::Painter& painter, Rect rect, float radius);

} // namespace quendari
