#pragma once

#include "base/geometry.hpp"

#include <optional>
#include <vector>

namespace quendari {

/// Fits the country into a rectangle. A spot is a place in degrees, its longitude narrowed to the country's latitude.
struct MapFrame {
    static constexpr float LonScale = 0.9455f;

    float scale = 0; ///< Panel units to a degree.
    Vec2 origin;     ///< Of the outline's north-west corner.

    static constexpr Vec2 Spot(float lon, float lat) { return {lon * LonScale, lat}; }

    /// Centred in `rect`; none when that is too small to draw in.
    static std::optional<MapFrame> Fit(Rect rect);

    [[nodiscard]] Vec2 Project(Vec2 spot) const;
    [[nodiscard]] float DotRadius() const;
};

/// Pushes spots apart until they are `minGap` from each other, so that neighbouring cities' dots do not overlap.
void Separate(std::vector<Vec2>& spots, float minGap);

} // namespace quendari
