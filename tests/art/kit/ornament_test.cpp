/*
 * Checks generated textures by their own pixels, with no stored pictures to compare against.
 */
#include "art/kit/ornament.hpp"

#include <gtest/gtest.h>

namespace quendari {
namespace {

// Signed by colour: with any red a pixel counts as lightening by its alpha, with none as
// darkening. White at alpha 10 beside black at alpha 10 is thus a step of 20, not 0.
float Lightness(gfx::Rgba8 pixel) {
    return pixel.r > 0 ? pixel.a : -pixel.a;
}

/// The mean step in lightness from one row to the next, which wraps round at the top.
float StepAbove(const gfx::Image& image, int row) {
    float sum = 0;
    for (int x = 0; x < image.Width(); ++x)
        sum += std::abs(Lightness(image.At(x, row)) - Lightness(image.At(x, (row + 1) % image.Height())));
    return sum / image.Width();
}

TEST(Ornament, TilesRepeatWithoutASeam) {
    for (const auto& texture : {Ornament::WoodGrain(256), Ornament::Fibre(128), Ornament::PatternTile(128)}) {
        const gfx::Image& image = texture->Source();
        float largest = 0;
        // Leaves out the last row, whose step wraps to row 0 and is tested on its own below.
        for (int row = 0; row + 1 < image.Height(); ++row) largest = std::max(largest, StepAbove(image, row));
        EXPECT_LT(StepAbove(image, image.Height() - 1), largest);
    }
}

TEST(Ornament, LightComesFromAbove) {
    const auto rim = Ornament::InnerShadow(64);
    // Row 0 is the bottom, so row 58 of 64 lies near the top edge.
    EXPECT_GT(rim->Source().At(32, 58).a, rim->Source().At(32, 5).a);

    const auto stud = Ornament::Stud(48);
    EXPECT_GT(stud->Source().At(16, 33).r, stud->Source().At(16, 14).r);
    EXPECT_EQ(stud->Source().At(0, 0).a, 0);
    EXPECT_EQ(stud->Source().At(24, 24).a, 255);
}

} // namespace
} // namespace quendari
