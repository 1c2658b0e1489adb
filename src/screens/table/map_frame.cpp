/*
 * Fits the map's extent into a rectangle at one scale and projects spots in degrees onto it, with
 * north up. Separate works on bare points and needs no frame.
 */
#include "screens/table/map_frame.hpp"

#include <algorithm>

namespace quendari {
namespace {

constexpr Vec2 NorthWest = MapFrame::Spot(92.18f, 28.517f);
constexpr Vec2 Extent = MapFrame::Spot(8.967f, 18.642f);
constexpr float DotDegrees = 0.13f;
constexpr int MostPasses = 12;

bool PushApart(Vec2& first, Vec2& second, float minGap) {
    const float distance = Distance(first, second);
    if (distance >= minGap) return false;
    // Two spots in the same place have no direction between them, so they part along x; dividing
    // by their zero distance would give NaN.
    const Vec2 direction = distance > 0.0001f ? (second - first) / distance : Vec2{1, 0};
    const Vec2 push = direction * ((minGap - distance) / 2);
    first -= push;
    second += push;
    return true;
}

} // namespace

std::optional<MapFrame> MapFrame::Fit(Rect rect) {
    const float scale = std::min(rect.width / Extent.x, rect.height / Extent.y);
    // NaN < 1 is false, so without the finite test a NaN scale would pass.
    if (!std::isfinite(scale) || scale < 1) return std::nullopt;
    return MapFrame{scale, rect.Centre() - Extent * (scale / 2)};
}

Vec2 MapFrame::Project(Vec2 spot) const {
    return origin + Vec2{spot.x - NorthWest.x, NorthWest.y - spot.y} * scale;
}

float MapFrame::DotRadius() const {
    return std::max(2.5f, scale * DotDegrees);
}

void Separate(std::vector<Vec2>& spots, float minGap) {
    bool pushed = true;
    // Parting one pair can push a third spot too close, so passes repeat until one moves nothing.
    // The cap ends crowded cases, which may keep smaller gaps.
    for (int pass = 0; pushed && pass < MostPasses; ++pass) {
        pushed = false;
        for (int i = 0; i < Count(spots); ++i)
            for (int j = i + 1; j < Count(spots); ++j) pushed |= PushApart(spots[i], spots[j], minGap);
    }
}

} // namespace quendari
