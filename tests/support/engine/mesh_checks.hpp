#pragma once

#include "engine/gfx/scene/mesh.hpp"

#include <gtest/gtest.h>

namespace quendari {

testing::AssertionResult IsNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f);

/// Whether every triangle is seen from the side that its corners' normals point to.
testing::AssertionResult IsWoundLikeItsNormals(const gfx::Mesh& mesh);

/// Negative for a closed mesh that is inside out.
double EnclosedVolume(const gfx::Mesh& mesh);

} // namespace quendari
