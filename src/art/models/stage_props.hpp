#pragma once

#include "base/geometry.hpp"
#include "engine/gfx/scene/mesh.hpp"

/// The things that lie and stand on the board. Each comment names the submeshes in order.
namespace quendari::StageKit {

/// The height of one bundle in a stack of banknotes.
constexpr float NoteHeight = 0.11f;
/// The halves of the banknote texture that show on a note's two sides.
constexpr Rect NoteFront{0, 0.5f, 1, 0.5f};
constexpr Rect NoteBack{0, 0, 1, 0.5f};

/// Body, roof.
[[nodiscard]] gfx::Mesh House(std::string name);
/// Walls, glass, accents.
[[nodiscard]] gfx::Mesh Hotel(std::string name);
/// The hotel of the royal era: walls, openings, roofs.
[[nodiscard]] gfx::Mesh Mansion(std::string name);

/// A cube of edge 1 about the origin, mapped onto DieAtlas.
[[nodiscard]] gfx::Mesh Die(std::string name);
/// Which way the face showing `value` points.
[[nodiscard]] Vec3 DieNormal(int value);

/// Of diameter 1, lying flat about the origin.
[[nodiscard]] gfx::Mesh Coin(std::string name);
/// Eight piles that grow with `count`: silver, gold.
[[nodiscard]] gfx::Mesh CoinStack(int count, std::string name);
/// One banknote of 1 by 0.5, printed on both sides.
[[nodiscard]] gfx::Mesh NoteSheet(std::string name);
/// `count` bundles on one another: edges, bands, faces.
[[nodiscard]] gfx::Mesh NoteStack(int count, std::string name);
/// Paper, band.
[[nodiscard]] gfx::Mesh DeedCard(std::string name);

} // namespace quendari::StageKit
