/*
 * Runs HalfSize on small images whose results can be worked out by hand, first on single grey rows
 * and then on a block of two rows with distinct channels.
 */
#include "engine/gfx/image.hpp"

#include <gtest/gtest.h>

namespace quendari::gfx {
namespace {

Image Row(std::initializer_list<std::uint8_t> greys) {
    Image image(static_cast<int>(greys.size()), 1);
    for (int x = 0; std::uint8_t grey : greys) image.Pixels()[x++] = {grey, grey, grey, grey};
    return image;
}

std::vector<int> Greys(const Image& image) {
    std::vector<int> greys;
    for (const Rgba8 pixel : image.Pixels()) greys.push_back(pixel.r);
    return greys;
}

TEST(HalfSize, SamplesBetweenTheNearestPixelsLikeADevice) {
    // For the row of five, each new pixel spans 2.5 old ones. The first samples 0.75 of the way
    // from 0 to 100, which is 75, and the second a quarter of the way from 40 to 80, which is 50.
    struct Case {
        Image from;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {Row({0, 100, 200, 255}), {50, 228}},   // Pairs are averaged, and rounded to the nearest.
        {Row({0, 100, 200, 40, 80}), {75, 50}}, // An odd side samples off the middles of its pixels.
        {Row({0, 90, 180}), {90}},
        {Row({77}), {77}}, // A side of 1 stays 1.
    };
    for (const Case& test : cases) EXPECT_EQ(Greys(HalfSize(test.from)), test.expected);

    Image square(4, 2, {10, 20, 30, 40});
    // Red averages (250 + 3 * 10) / 4 = 70, and blue 90 / 4 = 22.5, which rounds up to 23.
    square.Pixels()[0] = {250, 0, 0, 0};
    const Image half = HalfSize(square);
    ASSERT_EQ(half.Width(), 2);
    ASSERT_EQ(half.Height(), 1);
    EXPECT_EQ(half.At(0, 0), (Rgba8{70, 15, 23, 30})) << "each channel is averaged over both rows";
    EXPECT_EQ(half.At(1, 0), (Rgba8{10, 20, 30, 40}));
}

} // namespace
} // namespace quendari::gfx
