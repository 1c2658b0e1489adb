/*
 * Turns drawing calls into quads for one surface at a time. Begin points the shared State at a
 * surface and resets clips, transform and opacity, which the setters then change between calls.
 * Boxes, borders and images are tested for visibility and passed to BoxDrawing, while text and
 * paintings go straight to the ink drawing. All of them share one QuadWriter, and End flushes the
 * ink before the surface is resolved.
 */
#include "engine/gfx/canvas.hpp"

#include "engine/gfx/box_drawing.hpp"
#include "engine/gfx/ink_drawing.hpp"
#include "engine/gfx/render_target.hpp"

#include <cassert>

namespace quendari::gfx {

struct Canvas::State {
    Surface* surface = nullptr;
    QuadWriter out;
    // Built from `out`, so it must stay declared after it.
    InkDrawing ink{out};
};

Canvas::Canvas() : _state(std::make_unique<State>()) {}

// Defined here because unique_ptr needs the complete State to delete it.
Canvas::~Canvas() = default;

void Canvas::Begin(Surface& surface, float pixelsPerUnit, std::optional<Colour> clear) {
    // End sets this back to null, so pictures cannot nest.
    assert(_state->surface == nullptr);
    _state->surface = &surface;
    clear ? surface.Clear(*clear) : surface.Bind();

    const Vec2 size{static_cast<float>(surface.Width()), static_cast<float>(surface.Height())};
    _state->out.batch.Begin(size);
    _state->out.clips.Reset(size);
    _state->out.pixelsPerUnit = pixelsPerUnit;
    // Reads pixelsPerUnit, so it must follow that assignment.
    SetTransform({});
    SetOpacity(1);
}

void Canvas::End() {
    _state->ink.Flush();
    std::exchange(_state->surface, nullptr)->Resolve();
}

void Canvas::SetTransform(const Affine& transform) {
    const float scale = _state->out.pixelsPerUnit;
    // The scale applies last: at 2 pixels per unit, a shift of 10 units becomes 20 pixels.
    _state->out.toSurface = Affine::Scaling({scale, scale}) * transform;
}

void Canvas::SetOpacity(float opacity) {
    _state->out.opacity = opacity;
}

void Canvas::PushClip(const RoundedRect& shape) {
    _state->out.clips.Push(shape, _state->out.toSurface, _state->out.batch);
}

void Canvas::PopClip() {
    _state->out.clips.Pop();
}

bool Canvas::IsVisible(const Rect& rect) const {
    return _state->out.IsVisible(rect);
}

bool Canvas::Shows(const Rect& rect, float alpha) const {
    return alpha * _state->out.opacity > 0 && !rect.IsEmpty() && IsVisible(rect);
}

void Canvas::FillBox(const RoundedRect& box, Colour colour, const Border& under) {
    if (Shows(box.rect, colour.a)) {
        BoxDrawing::Fill(_state->out, box, colour, under);
    }
}

void Canvas::DrawBorder(const RoundedRect& box, const Border& border) {
    // The alpha of 1 leaves only the canvas opacity to hide a border; its own colours are not
    // looked at.
    if (border.widths != Sides<float>{} && Shows(box.rect, 1)) {
        BoxDrawing::Outline(_state->out, box, border);
    }
}

void Canvas::DrawImage(const RoundedRect& box, Texture& texture, const ImageStyle& style) {
    if (Shows(box.rect, style.tint.a)) {
        BoxDrawing::Picture(_state->out, box, texture, style);
    }
}

void Canvas::DrawText(const TextLayout& text, Vec2 origin, Colour colour) {
    _state->ink.Text(text, origin, colour);
}

void Canvas::DrawPainting(const Painter& painting, Vec2 origin) {
    _state->ink.Painting(painting, origin);
}

} // namespace quendari::gfx
