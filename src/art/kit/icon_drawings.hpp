#pragma once

#include "art/kit/icon_kind.hpp"

#include <span>
#include <vector>

namespace quendari {

/// One step of an icon's drawing on the 24 x 24 grid: y runs downwards, angles are degrees clockwise from the right.
struct IconStep {
    enum class Shape {
        Path,       ///< x, y pairs; stroked
        Outline,    ///< x, y pairs; closed and stroked
        Solid,      ///< x, y pairs; closed, filled and stroked
        Ring,       ///< centre and radius; stroked
        Dot,        ///< centre and radius; filled
        Box,        ///< x, y, width, height, corner radius; stroked
        Arc,        ///< centre, radius, from, to; stroked
        ArcOutline, ///< an arc that goes on through x, y pairs; closed and stroked
        Lens,       ///< a start point, then control and end points of quadratic curves; closed and stroked
        Petals,     ///< as `Lens`, but filled only
        Star,       ///< centre, outer and inner radius of a five-pointed star; filled only
        Spokes,     ///< centre, inner and outer radius of eight radial lines; stroked
        Bar,        ///< two points; stroked with square-cut ends
    };

    Shape shape;
    std::vector<float> values;
    float lineWidth = 2;
};

/// The steps of `kind` in painting order; none for `IconKind::None`.
std::span<const IconStep> IconDrawing(IconKind kind);

} // namespace quendari
