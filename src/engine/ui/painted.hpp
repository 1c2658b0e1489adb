#pragma once

#include "engine/gfx/painter.hpp"
#include "engine/ui/element.hpp"

namespace quendari::ui {

/// An element with a vector drawing over its background. The drawing is recorded when it is first shown, and again only
/// after Repaint or a change of size; moving, turning or fading the element does not paint it anew.
class Painted : public Fluent<Painted> {
public:
    /// `content` is the element's ContentRect. The drawing may reach outside it, and must change no element.
    using Drawing = std::function<void(gfx::Painter& painter, Rect content)>;

    explicit Painted(Drawing drawing = {}) : _drawing(std::move(drawing)) {}

    Painted& SetDrawing(Drawing drawing);
    void Repaint() override;
    /// The recorded drawing, brought up to date.
    [[nodiscard]] const gfx::Painter& Painting();

    [[nodiscard]] std::string_view TypeName() const override { return "Painted"; }

protected:
    /// A derived class may paint here in place of giving a Drawing.
    virtual void Paint(gfx::Painter& painter, Rect content);

private:
    void DrawContent(gfx::Canvas& canvas) override;

    Drawing _drawing;
    gfx::Painter _painter;
    std::optional<Rect> _paintedIn;
};

} // namespace quendari::ui
