#pragma once

#include <array>
#include <span>

/// The country's outline, in degrees east and north.
namespace quendari::MyanmarOutline {

inline constexpr float MinLon = 92.18f;
inline constexpr float MaxLon = 101.147f;
inline constexpr float MinLat = 9.875f;
inline constexpr float MaxLat = 28.517f;

/// The mainland, then the islands. Each is a closed ring of alternating longitudes and latitudes; its first point is
/// not repeated at the end.
extern const std::array<std::span<const float>, 19> Polygons;

} // namespace quendari::MyanmarOutline
