#pragma once

#include "engine/gfx/box.hpp"

#include <memory>
#include <optional>

namespace quendari::gfx {

class Painter;
class Surface;
class TextLayout;
class Texture;

/// Draws anti-aliased 2D pictures in few draw calls, blending in sRGB values. y points down.
/// It holds the glyph atlas and the shaders: share one between all surfaces, drawing one at a time.
class Canvas {
public:
    Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas();

    /// Starts a picture over what the surface holds, or over `clear`. `pixelsPerUnit` is the panel's scale: what is
    /// drawn upright at that scale is fitted to the pixel grid. Nothing else may use GL until End.
    void Begin(Surface& surface, float pixelsPerUnit, std::optional<Colour> clear = std::nullopt);
    /// Draws what is pending and resolves the surface.
    void End();

    /// From the coordinates of what is drawn next to the panel's units. Begin resets it.
    void SetTransform(const Affine& transform);
    /// Multiplies the alpha of each thing drawn next. Begin resets it.
    void SetOpacity(float opacity);

    /// Limits drawing to the shape, as placed by the current transform, within the clips already pushed.
    void PushClip(const RoundedRect& shape);
    void PopClip();
    /// False when nothing drawn inside `rect` could show.
    [[nodiscard]] bool IsVisible(const Rect& rect) const;

    /// Give the border that will be drawn over it, and the fill will not bleed round that border's outer edge.
    void FillBox(const RoundedRect& box, Colour colour, const Border& under = {});
    /// The border lies inside the box.
    void DrawBorder(const RoundedRect& box, const Border& border);
    /// The image is cut to the box's shape.
    void DrawImage(const RoundedRect& box, Texture& texture, const ImageStyle& style = {});
    /// `origin` is the top left corner of the frame that the text was arranged in.
    void DrawText(const TextLayout& text, Vec2 origin, Colour colour);
    void DrawPainting(const Painter& painting, Vec2 origin = {});

private:
    struct State;

    [[nodiscard]] bool Shows(const Rect& rect, float alpha) const;

    std::unique_ptr<State> _state;
};

} // namespace quendari::gfx
