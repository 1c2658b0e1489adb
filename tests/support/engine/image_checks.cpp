/*
 * Compares sizes before pixels, because a 2x3 and a 3x2 picture hold equally many.
 */
#include "support/engine/image_checks.hpp"

#include <algorithm>

namespace quendari {

bool SamePixels(const gfx::Image& a, const gfx::Image& b) {
    return a.Width() == b.Width() && a.Height() == b.Height() &&
           std::equal(a.Pixels().begin(), a.Pixels().end(), b.Pixels().begin(), b.Pixels().end());
}

} // namespace quendari
