#pragma once

#include "base/colour.hpp"
#include "base/geometry.hpp"
#include "engine/gfx/scene/space.hpp"

namespace quendari::gfx {

/// Looks along its own +z. Device coordinates run from -1 to 1, with y upwards.
struct Camera {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Mat4 projection{1};
    Colour background = Colour::Clear;

    /// World to view space, in which the camera looks along -z.
    [[nodiscard]] Mat4 View() const;
    [[nodiscard]] Mat4 ViewProjection() const { return projection * View(); }
    [[nodiscard]] bool IsOrthographic() const { return projection[2][3] == 0; }
    [[nodiscard]] Vec2 WorldToNdc(Vec3 point) const;
};

/// `fieldOfView` is vertical, and `aspect` is width over height.
[[nodiscard]] Mat4 Perspective(float fieldOfView, float aspect, float nearPlane, float farPlane);
[[nodiscard]] Mat4 Orthographic(float halfHeight, float aspect, float nearPlane, float farPlane);
/// The same projection with every projected point moved by `shift`, in device coordinates.
[[nodiscard]] Mat4 OffCentre(const Mat4& projection, Vec2 shift);

} // namespace quendari::gfx
