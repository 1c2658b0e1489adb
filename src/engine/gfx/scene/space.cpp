/*
 * Builds rotations and transforms on top of GLM, with defined answers for directions too short to
 * use. Normalised turns those into zero vectors, which the other functions then test for or let
 * fall through to no rotation.
 */
#include "engine/gfx/scene/space.hpp"

#include "base/maths.hpp"

namespace quendari::gfx {
namespace {

constexpr float ShortestDirection = 1e-5f;

// Expects a unit vector. Switching to Forward near the vertical keeps the cross product from
// vanishing.
Vec3 AnyPerpendicular(Vec3 direction) {
    return Normalised(glm::cross(direction, std::abs(direction.y) < 0.9f ? Up : Forward));
}

} // namespace

Vec3 Normalised(Vec3 vector) {
    const float length = glm::length(vector);
    return length > ShortestDirection ? vector / length : Vec3{0};
}

Quat Euler(float pitch, float yaw, float roll) {
    return glm::angleAxis(Radians(yaw), Up) * glm::angleAxis(Radians(pitch), Right) *
           glm::angleAxis(Radians(roll), Forward);
}

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Normalised(axis);
    return axis == Vec3{0} ? NoRotation : glm::angleAxis(Radians(degrees), axis);
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalised(from);
    to = Normalised(to);
    const float cosine = glm::dot(from, to);
    // For opposite directions both 1 + cosine and the cross product vanish, leaving nothing to
    // normalise, so any perpendicular axis serves.
    if (cosine < -0.999999f) return AngleAxis(180, AnyPerpendicular(from));
    // Normalising halves the angle: x onto y gives (1, 0, 0, 1), then 0.707 for w and z, a turn of
    // 90 degrees.
    return glm::normalize(Quat{1 + cosine, glm::cross(from, to)});
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalised(forward);
    const Vec3 right = Normalised(glm::cross(up, forward));
    // With `forward` zero or parallel to `up` there is no sideways axis, so `up` is ignored.
    if (right == Vec3{0}) return FromToRotation(Forward, forward);
    return glm::quat_cast(glm::mat3{right, glm::cross(forward, right), forward});
}

Mat4 Trs(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4{axes[0] * scale.x, 0}, Vec4{axes[1] * scale.y, 0}, Vec4{axes[2] * scale.z, 0}, Vec4{position, 1}};
}

Vec3 TransformPoint(const Mat4& transform, Vec3 point) {
    return Vec3{transform * Vec4{point, 1}};
}

} // namespace quendari::gfx
