/*
 * Builds the view and projection matrices that carry world points to device coordinates.
 */
#include "engine/gfx/scene/camera.hpp"

#include <glm/ext/matrix_clip_space.hpp>

namespace quendari::gfx {

Mat4 Camera::View() const {
    const Quat back = glm::conjugate(rotation);
    // Undoes the camera's position and turn, then flips z: a point 5 ahead on the camera's +z ends
    // at z = -5.
    return Trs(Vec3{0}, NoRotation, {1, 1, -1}) * Trs(back * -position, back, Vec3{1});
}

Vec2 Camera::WorldToNdc(Vec3 point) const {
    const Vec4 clip = ViewProjection() * Vec4{point, 1};
    return {clip.x / clip.w, clip.y / clip.w};
}

Mat4 Perspective(float fieldOfView, float aspect, float nearPlane, float farPlane) {
    return glm::perspectiveRH_NO(Radians(fieldOfView), aspect, nearPlane, farPlane);
}

Mat4 Orthographic(float halfHeight, float aspect, float nearPlane, float farPlane) {
    const float halfWidth = halfHeight * aspect;
    return glm::orthoRH_NO(-halfWidth, halfWidth, -halfHeight, halfHeight, nearPlane, farPlane);
}

Mat4 OffCentre(const Mat4& projection, Vec2 shift) {
    // Shifting after projection adds shift times w, which the division by w turns back into
    // exactly shift at every depth.
    return Trs({shift.x, shift.y, 0}, NoRotation, Vec3{1}) * projection;
}

} // namespace quendari::gfx
