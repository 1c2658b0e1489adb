#pragma once

#include "engine/gfx/render_target.hpp"
#include "engine/ui/panel.hpp"

namespace quendari::ui {

struct OffscreenOptions {
    int width = 0; ///< In texels.
    int height = 0;
    float scale = 1; ///< Texels to a panel unit.
    Colour clear = Colour::Clear;
    gfx::TextureOptions texture = {};
};

/// A panel that is drawn into a texture, such as the face of a 3D model. Its screen, which must outlive it, updates it
/// and passes on the pointer events that hit nothing there; its owner calls Render before using the texture.
class OffscreenPanel final : public Panel {
public:
    /// From the screen's pixels to the texture's, both counted from the top left corner; NaN for a miss.
    using PointerMapping = std::function<Vec2(Vec2)>;

    OffscreenPanel(ScreenPanel& screen, const OffscreenOptions& options);
    OffscreenPanel(const OffscreenPanel&) = delete;
    OffscreenPanel& operator=(const OffscreenPanel&) = delete;
    ~OffscreenPanel() override;

    /// Without one, as at first, the pointer never reaches the panel.
    void SetPointerMapping(PointerMapping mapping) { _mapping = std::move(mapping); }
    [[nodiscard]] Vec2 FromScreen(Vec2 pixel) const override;

    /// Not part of the screen's NeedsDraw: only the owner knows whether the texture is in sight.
    [[nodiscard]] bool NeedsDraw() const override { return Panel::NeedsDraw() || _target.NeedsRedraw(); }
    /// Draws if the panel needs it, and says whether it did. Not between the canvas's Begin and End.
    bool Render(gfx::Canvas& canvas);
    /// The same for the panel's whole life, which it may outlast.
    [[nodiscard]] const TexturePtr& Texture() const { return _target.ColourTexture(); }
    /// Renders first.
    [[nodiscard]] gfx::Image ReadBack(gfx::Canvas& canvas);

private:
    gfx::RenderTarget _target;
    Colour _clear;
    PointerMapping _mapping;
};

} // namespace quendari::ui
