#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

// 3D space is left-handed: x runs to the right, y up and z away from the viewer. Angles are in degrees, and a
// positive turn about x takes +y towards +z, about y takes +z towards +x, and about z takes +x towards +y.
namespace quendari {

using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace gfx {

inline const Vec3 Right{1, 0, 0};
inline const Vec3 Up{0, 1, 0};
inline const Vec3 Forward{0, 0, 1};
inline const Quat NoRotation{1, 0, 0, 0};

/// The zero vector when `vector` is too short to have a direction.
[[nodiscard]] Vec3 Normalised(Vec3 vector);

/// Turns by roll (about z), then pitch (about x), then yaw (about y).
[[nodiscard]] Quat Euler(float pitch, float yaw, float roll);
/// No turn at all about a zero axis.
[[nodiscard]] Quat AngleAxis(float degrees, Vec3 axis);
/// The shortest turn that takes one direction onto the other.
[[nodiscard]] Quat FromToRotation(Vec3 from, Vec3 to);
/// Takes +z onto `forward` and keeps +y as near to `up` as it can.
[[nodiscard]] Quat LookRotation(Vec3 forward, Vec3 up = Up);

/// Scales, then turns, then moves.
[[nodiscard]] Mat4 Trs(Vec3 position, Quat rotation, Vec3 scale);
[[nodiscard]] Vec3 TransformPoint(const Mat4& transform, Vec3 point);

} // namespace gfx
} // namespace quendari
