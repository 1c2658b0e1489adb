#pragma once

#include "art/stage/buildings_3d.hpp"
#include "base/geometry.hpp"

/// Where the squares' parts lie on the 3D board.
namespace quendari {

/// The point on the face that is a share of the board's side from its top left corner.
[[nodiscard]] Vec3 FacePoint(Vec2 share);
/// A tile's centre.
[[nodiscard]] Vec3 TileWorld(int square);
/// A square's buildings stand on its colour band.
[[nodiscard]] BuildingPlot BandLot(int square);

} // namespace quendari
