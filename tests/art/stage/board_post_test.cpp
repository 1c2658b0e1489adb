/*
 * Runs the board's post-processing on a small synthetic picture and reads the resulting pixels
 * back. The source is plain dark grey with a brighter square in its middle, first used for bloom
 * and then composited onto an ordinary target. Tests vary brightness, size, pixel format and bloom
 * intensity, and look beside the square, inside it and in a corner. This needs working GL, so the
 * test canvas is set up before any pass or target.
 */
#include "art/stage/board_post.hpp"
#include "support/base/captured_log.hpp"
#include "support/engine/test_gl.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace quendari {
namespace {

struct Processed {
    gfx::Image picture;
    int bloomLevels;
};

/// Post-processes a dark grey picture with a square of the given brightness in its middle.
Processed Process(int size, float brightness, gfx::PixelFormat format = BoardPost::HdrFormat,
                  float bloomIntensity = 0.9f) {
    TestCanvas();
    // The square reaches 0.05 to each side of the middle, so at 128 pixels it covers pixels 58 to
    // 69.
    gfx::ImagePass lamp(R"(uniform vec4 uLamp;
        void main() { oColour = vec4(vec3(all(lessThan(abs(vUv - 0.5), vec2(0.05))) ? uLamp.x : 0.2), 1.0); })");
    gfx::RenderTarget source(size, size, {.format = format});
    gfx::RenderTarget screen(size, size);
    lamp.Draw(source, {}, {{"uLamp", Vec4{brightness}}});

    BoardPost post;
    post.bloomIntensity = bloomIntensity;
    // Bloom comes first, as Composite lays its result over the picture.
    post.Bloom(*source.ColourTexture());
    post.Composite(*source.ColourTexture(), screen);
    return {screen.ReadBack(), post.BloomLevels()};
}

int BesideLamp(const Processed& result) {
    // Pixel 73 is just outside the lamp, so its own colour is the grey background and any gain has
    // to come from bloom.
    return result.picture.At(64 + 9, 64).r;
}

TEST(BoardPost, OnlyLightBeyondWhiteBlooms) {
    // A lamp of 0.2 matches its surroundings, which gives the level without any glow.
    const int unlit = BesideLamp(Process(128, 0.2f));
    EXPECT_EQ(BesideLamp(Process(128, 1)), unlit);
    EXPECT_GT(BesideLamp(Process(128, 1.8f)), unlit + 10);
    // This format cannot store more than 1, so the lamp is cut to white before bloom sees it.
    EXPECT_NEAR(BesideLamp(Process(128, 1.8f, gfx::PixelFormat::Rgba8)), unlit, 1);
    EXPECT_EQ(BesideLamp(Process(128, 1.8f, BoardPost::HdrFormat, 0)), unlit);
}

TEST(BoardPost, PackedFloatsLookLikeHalfFloats) {
    // One value stays below white and the other is bright enough to bloom, so both paths are
    // compared.
    for (const float brightness : {0.85f, 1.8f}) {
        const gfx::Image packed = Process(128, brightness, gfx::PixelFormat::PackedFloat).picture;
        const gfx::Image half = Process(128, brightness, gfx::PixelFormat::HalfFloat).picture;
        for (int y = 0; y < 128; y += 3) {
            for (int x = 0; x < 128; x += 3) {
                const gfx::Rgba8 a = packed.At(x, y);
                const gfx::Rgba8 b = half.At(x, y);
                ASSERT_LE(std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}), 3)
                    << x << "," << y;
            }
        }
    }
}

// Halving 128 three times gives 16 and halving 40 once gives 20, whereas a picture of 20 would
// fall to 10 and is not halved at all.
TEST(BoardPost, HalvesThePictureOnlyWhileItIsLargeEnough) {
    for (const auto& [size, levels] : {std::pair{20, 0}, {40, 1}, {128, 3}, {1080, 5}})
        EXPECT_EQ(Process(size, 2).bloomLevels, levels) << size;
}

TEST(BoardPost, CoolsShadowsWarmsHighlightsAndDarkensTheCorners) {
    // Both samples are neutral grey going in and too dark to bloom, so any tint comes from the
    // grading. The corner starts from the same 0.2 as the shadow, which leaves only the vignette
    // to explain its loss.
    const gfx::Image picture = Process(128, 0.85f).picture;
    const gfx::Rgba8 shadow = picture.At(40, 64);
    const gfx::Rgba8 highlight = picture.At(64, 64);
    EXPECT_GT(shadow.b, shadow.r);
    EXPECT_GT(highlight.r, highlight.b);
    EXPECT_LT(picture.At(0, 0).g, 0.8 * shadow.g);
}

TEST(ImagePass, TellsWhenItsShaderCannotRun) {
    TestCanvas();
    const CapturedLog log;
    // A shader that does not compile is reported through IsUsable rather than by an exception.
    EXPECT_FALSE(gfx::ImagePass("void main() { nonsense }").IsUsable());
    EXPECT_TRUE(gfx::ImagePass("void main() { oColour = vec4(vUv, 0.0, 1.0); }").IsUsable());
}

} // namespace
} // namespace quendari
