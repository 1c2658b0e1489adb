#pragma once

#include "art/kit/icon_kind.hpp"
#include "engine/ui/painted.hpp"

namespace quendari {

/// A line drawing in one colour, in the largest square that fits the element. The pointer passes through it.
class Icon : public ui::Fluent<Icon, ui::Painted> {
public:
    Icon(IconKind kind, float size, Colour colour);

    [[nodiscard]] IconKind Kind() const { return _kind; }
    Icon& SetKind(IconKind kind);
    Icon& SetColour(Colour colour);

    [[nodiscard]] std::string_view TypeName() const override { return "Icon"; }

private:
    void Paint(gfx::Painter& painter, Rect content) override;

    IconKind _kind;
    Colour _colour;
};

inline Icon& MakeIcon(IconKind kind, float size, Colour colour) {
    return ui::Make<Icon>(kind, size, colour);
}

} // namespace quendari
