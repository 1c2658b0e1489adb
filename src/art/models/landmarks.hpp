#pragma once

#include "engine/gfx/scene/material.hpp"

#include <array>
#include <memory>
#include <string_view>
#include <vector>

namespace quendari::gfx {
class SharedMesh;
}

/// The little model of each square, found by SquareDef::LandmarkKey. A model stands on a plate that spans x from -0.5
/// to 0.5 and z from -0.225 to 0.225, with its underside at y = 0 and its front towards -z; nothing of it lies lower.
/// Main thread only.
namespace quendari::Landmarks {

/// The material slots that colour every model.
enum class M : std::uint8_t {
    Grass,
    Leaf,
    Sand,
    Ground,
    Water,
    Rock,
    Stone,
    White,
    Wood,
    Bamboo,
    Brick,
    Roof,
    Red,
    Gold,
    Metal,
    Dark,
    Skin,
    Blue,
    Cash,
};
constexpr int MatCount = static_cast<int>(M::Cash) + 1;

/// The material of each slot.
[[nodiscard]] std::array<gfx::Material, MatCount> Palette();

struct Model {
    std::shared_ptr<gfx::SharedMesh> mesh;
    std::vector<M> mats; ///< The slot of each submesh, ascending.

    /// The palette's material for each submesh, as a node takes them.
    [[nodiscard]] std::vector<gfx::Material> Materials() const;
};

/// Keys match exactly.
[[nodiscard]] bool Has(std::string_view key);
/// Shared for as long as anything holds it, and built again (in about half a millisecond) once nothing does: the 3D
/// board merges its own into one mesh, and a picture needs its model only while it is being taken. Null for a key that
/// has no design.
[[nodiscard]] std::shared_ptr<const Model> Get(std::string_view key);
/// Builds the model anew, and does not keep it. The key must have a design.
[[nodiscard]] Model Build(std::string_view key);
/// Every key that has a design.
[[nodiscard]] std::vector<std::string_view> Keys();

/// The bars round the jail's cell, centred on the origin and open towards +z.
[[nodiscard]] Model Cage(float width, float depth, float height);

} // namespace quendari::Landmarks
