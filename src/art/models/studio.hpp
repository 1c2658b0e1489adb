#pragma once

#include "engine/gfx/scene/renderer.hpp"

#include <optional>

namespace quendari {

/// Three lamps and a backdrop, apart from the board. It keeps no subject: each picture shows only the one it is given.
class Studio {
public:
    /// What a target needs to be drawn into here.
    static constexpr gfx::RenderTargetOptions TargetOptions{.samples = 4, .depthStencil = true};

    [[nodiscard]] static gfx::Camera Aim(Vec3 eye, Vec3 target, float fieldOfView, float aspect, Colour background);
    /// Without perspective, on a clear background.
    [[nodiscard]] static gfx::Camera AimFlat(Vec3 eye, Vec3 target, float halfHeight, float aspect);

    /// False when this device cannot draw in 3D, with a warning that says why the first time.
    bool Render(const gfx::Node& subject, const gfx::Camera& camera, gfx::Surface& target);
    /// Renders at once and reads the picture back. Empty when this device cannot draw in 3D.
    [[nodiscard]] std::optional<gfx::Image> Photograph(const gfx::Node& subject, const gfx::Camera& camera, int width,
                                                       int height);

private:
    gfx::Renderer _renderer;
    bool _warned = false;
};

} // namespace quendari
