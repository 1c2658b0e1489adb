#pragma once

#include "engine/gfx/gl_object.hpp"
#include "engine/gfx/scene/lighting.hpp"

namespace quendari::gfx {

/// The depth of a scene as its first light sees it.
class ShadowMap {
public:
    /// World to device coordinates of the map.
    [[nodiscard]] static Mat4 ViewProjection(const DirectionalLight& light, const Shadows& shadows);

    /// It has been drawn at this resolution, and not lost since.
    [[nodiscard]] bool Holds(int resolution) const { return _depth.IsAlive() && _resolution == resolution; }
    /// Directs drawing here and clears the map.
    void BeginDrawing(int resolution);
    void BindTexture(int unit) const;

private:
    void Allocate();

    int _resolution = 0;
    GlObject _depth{GlObject::Kind::Texture};
    GlObject _framebuffer{GlObject::Kind::Framebuffer};
};

} // namespace quendari::gfx
