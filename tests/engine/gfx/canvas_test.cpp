/*
 * Draws with the real canvas into an offscreen target and checks the pixels that come back. Most
 * cases compare the painted area with one worked out by geometry, or two renderings with each
 * other, so they need no stored pictures. The drawing cases share one canvas, while each has its
 * own target, which Render clears to transparent so that alpha alone shows what was painted. Later
 * cases cover what lies beneath the drawing: the atlas, batching, a lost context and the kinds of
 * target.
 */
#include "engine/gfx/canvas.hpp"

#include "engine/gfx/painter.hpp"
#include "engine/gfx/render_target.hpp"
#include "engine/gfx/text_layout.hpp"
#include "support/engine/image_checks.hpp"
#include "support/engine/test_gl.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace quendari::gfx {
namespace {

constexpr int Size = 256;
constexpr Rect Everything{0, 0, Size, Size};
constexpr Vec2 Middle{Size / 2.0f, Size / 2.0f};
constexpr Colour Red{1, 0, 0, 1};
constexpr Colour Blue{0, 0, 1, 1};

class CanvasTest : public testing::Test {
protected:
    template <class Draw>
    Image Render(Draw draw) {
        // Starting from a clear target means any alpha found afterwards comes from `draw`.
        canvas.Begin(target, 1, Colour::Clear);
        draw();
        canvas.End();
        return target.ReadBack();
    }

    Canvas& canvas = TestCanvas();
    RenderTarget target{Size, Size};
};

/// y counts from the top, as on the canvas.
Rgba8 At(const Image& image, int x, int y) {
    // Row 0 of an image is its bottom row, so canvas row 9 is image row 246.
    return image.At(x, image.Height() - 1 - y);
}

/// The area painted, in pixels.
double Ink(const Image& image) {
    double sum = 0;
    for (const Rgba8 pixel : image.Pixels()) {
        // A partly covered edge pixel counts as a fraction: alpha 153 adds 0.6.
        sum += pixel.a / 255.0;
    }
    return sum;
}

Affine AboutTheMiddle(float radians, float scale = 1) {
    // Read from right to left: the middle goes to the origin, is scaled and turned there, then
    // goes back. The middle itself therefore stays fixed.
    return Affine::Translation(Middle) * Affine::Rotation(radians) * Affine::Scaling({scale, scale}) *
           Affine::Translation(-Middle);
}

Painter Disc(float radius) {
    Painter painter;
    painter.Arc(Middle, radius, 0, 360);
    painter.Fill();
    return painter;
}

TextLayout Greeting(float size) {
    TextLayout text;
    // Two scripts in one string, so the text cases cover Myanmar as well as Latin letters.
    text.SetText("မင်္ဂလာပါ Hello", {.size = size});
    text.Arrange({});
    return text;
}

TEST_F(CanvasTest, BlendsCorrectlyIntoATransparentTextureAndOutOfIt) {
    const Image first = Render([&] { canvas.FillBox({Everything}, Red.WithAlpha(0.6f)); });
    // 0.6 of 255 is 153. The red comes back as a full 255 because the read-back colour is not
    // multiplied by alpha.
    EXPECT_EQ(At(first, 9, 9), (Rgba8{255, 0, 0, 153}));

    RenderTarget second(Size, Size);
    canvas.Begin(second, 1, Blue);
    canvas.DrawImage({Everything}, *target.ColourTexture());
    canvas.End();
    // Over blue this gives 153 red and 0.4 of 255 = 102 blue. Applying alpha twice would leave
    // about 92 red.
    EXPECT_EQ(At(second.ReadBack(), 9, 9), (Rgba8{153, 0, 102, 255}));
}

TEST_F(CanvasTest, BordersCoverTheirTrueAreaHoweverThinOrTurned) {
    // A square less what its four rounded corners cut off. For width 9 and radius 10, the outer
    // 14,314 less the inner 10,403 leaves a border of about 3,911.
    const auto area = [](float side, float radius) { return side * side - (4 - Pi) * radius * radius; };
    for (const float angle : {0.0f, 0.4f}) {
        for (const float radius : {10.0f, 60.0f}) {
            for (const float width : {0.3f, 1.0f, 2.5f, 9.0f}) {
                const double ink = Ink(Render([&] {
                    canvas.SetTransform(AboutTheMiddle(angle));
                    // Starting at 60.3 puts the upright edges between pixels, so even the 0.3 wide
                    // border depends on partial coverage.
                    canvas.DrawBorder({{60.3f, 60, 120, 120}, CornerRadii::All(radius)},
                                      {Sides<float>::All(width), {Red, Blue, Red, Blue}});
                }));
                const double expected = area(120, radius) - area(120 - 2 * width, radius - width);
                EXPECT_NEAR(ink, expected, expected * 0.02) << angle << ' ' << radius << ' ' << width;
            }
        }
    }
}

TEST_F(CanvasTest, EachSideHasItsOwnWidthAndColour) {
    const Image image = Render([&] { canvas.DrawBorder({{10, 10, 100, 50}}, {{2, 0, 1, 6}, {Red, Red, Red, Blue}}); });
    // Left 2 and right 1 leave 97 across, top 0 and bottom 6 leave 44 down, so the border covers
    // 5,000 - 4,268 = 732 pixels.
    EXPECT_NEAR(Ink(image), 100 * 50 - 97 * 44, 1);
    EXPECT_EQ(At(image, 11, 30), Rgba8::From(Red));
    EXPECT_EQ(At(image, 50, 54), Rgba8::From(Blue));
    EXPECT_EQ(At(image, 50, 10).a, 0);
}

TEST_F(CanvasTest, FourTurnedClipsAllHold) {
    const RoundedRect shape{{38, 68, 180, 120}, CornerRadii::All(30)};
    const std::array turns{AboutTheMiddle(0), AboutTheMiddle(0.5f), AboutTheMiddle(Pi / 2), AboutTheMiddle(2.3f)};
    const Image image = Render([&] {
        for (const Affine& turn : turns) {
            canvas.SetTransform(turn);
            canvas.PushClip(shape);
        }
        // Each clip keeps the transform it was pushed with, so resetting it here affects only the
        // boxes that follow.
        canvas.SetTransform({});
        for (float y = 0; y < Size; y += 16) {
            for (float x = 0; x < Size; x += 16) {
                canvas.FillBox({{x, y, 16, 16}}, Red);
            }
        }
    });
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            float outside = -Size;
            for (const Affine& turn : turns) {
                // The pixel centre is taken back into the frame of each clip. The largest distance
                // decides, since a point outside one clip is outside their intersection.
                outside = std::max(outside, shape.DistanceTo(turn.Inverse().Apply({x + 0.5f, y + 0.5f})));
            }
            // Pixels within 1 of an edge are partly covered and have no exact value to expect.
            if (std::abs(outside) > 1) {
                ASSERT_EQ(At(image, x, y).a, outside < 0 ? 255 : 0) << x << ',' << y;
            }
        }
    }
}

TEST_F(CanvasTest, ImagesStandUprightInEveryFit) {
    // y counts from the bottom here, so the red rows 6 and 7 are the top quarter of the image.
    // Nearest filtering keeps the border between the colours sharp.
    const TexturePtr redOnTop = Texture::Create(Image::Generate(8, 8, [](int, int y) { return y >= 6 ? Red : Blue; }),
                                                {.filter = Filter::Nearest});
    struct Case {
        ImageStyle style;
        int redRow;
        int blueRow;
    };
    // The two rows are the last red and the first blue one. Stretched to 200 high, a quarter is 50
    // rows. A 40 high tile has 10 red rows, and the second tile's end at row 49. Contain centres a
    // 100 square from row 50, so red ends at 74. The nine-slice edge is 2 pixels times 3, rows 0
    // to 5.
    for (const Case& test : {Case{{.fit = ImageFit::Stretch}, 49, 50},
                             {{.fit = ImageFit::Tile, .tileSize = {40, 40}}, 49, 50},
                             {{.fit = ImageFit::Cover}, 49, 50},
                             {{.fit = ImageFit::Contain}, 74, 75},
                             {{.fit = ImageFit::NineSlice, .slices = Sides<float>::All(2), .sliceScale = 3}, 5, 6}}) {
        const Image image = Render([&] {
            // Cuts off the top three rows, which leaves 197 of 200. The contained image starts
            // lower down and loses nothing.
            canvas.PushClip({{0, 3, Size, Size}});
            canvas.DrawImage({{0, 0, 100, 200}}, *redOnTop, test.style);
        });
        EXPECT_EQ(At(image, 50, test.redRow), Rgba8::From(Red)) << static_cast<int>(test.style.fit);
        EXPECT_EQ(At(image, 50, test.blueRow), Rgba8::From(Blue)) << static_cast<int>(test.style.fit);
        EXPECT_EQ(Ink(image), test.style.fit == ImageFit::Contain ? 100 * 100 : 100 * 197);
    }
}

TEST_F(CanvasTest, ALargeFillHasNoSeamsAtAnyScale) {
    for (const Affine& transform : {Affine{}, AboutTheMiddle(0.3f, 1.17f), AboutTheMiddle(1, 0.2f)}) {
        const Image image = Render([&] {
            canvas.SetTransform(transform);
            canvas.DrawPainting(Disc(100));
        });
        // The determinant is the factor by which areas grow, so its square root is the scale.
        const float radius = 100 * std::sqrt(transform.Determinant());
        EXPECT_NEAR(Ink(image), Pi * radius * radius, radius);
        for (int y = 0; y < Size; ++y) {
            for (int x = 0; x < Size; ++x) {
                // A seam would show as a pixel below 255 inside the disc; the outermost 2 pixels
                // are left to antialiasing.
                ASSERT_TRUE(Distance({x + 0.5f, y + 0.5f}, Middle) > radius - 2 || At(image, x, y).a == 255);
            }
        }
    }
}

TEST_F(CanvasTest, PathsFillNonZeroAndStrokesBlendOnce) {
    Painter star;
    for (int point = 0; point < 5; ++point) {
        // Steps of 144 degrees make a five-pointed star whose path winds twice round the middle.
        // Non-zero filling covers the middle, where even-odd would leave a hole.
        star.LineTo(Middle + Vec2::FromAngle(Radians(144.0f * point)) * 100);
    }
    star.ClosePath();
    // Copied before Fill, so that the outline holds the path without the filled star.
    Painter outline = star;
    star.Fill();
    EXPECT_EQ(At(Render([&] { canvas.DrawPainting(star); }), Size / 2, Size / 2).a, 255);

    outline.strokeColour = Red.WithAlpha(0.4f);
    outline.lineWidth = 12;
    outline.lineJoin = LineJoin::Round;
    outline.Stroke();
    const Image image = Render([&] { canvas.DrawPainting(outline); });
    const auto fainter = [](Rgba8 a, Rgba8 b) { return a.a < b.a; };
    // 0.4 of 255 is 102. Where the stroke crosses itself, blending twice would reach about 163.
    EXPECT_EQ(std::max_element(image.Pixels().begin(), image.Pixels().end(), fainter)->a, 102);
}

TEST_F(CanvasTest, TangentArcsRoundCornersWhicheverWayThePathRuns) {
    for (const float way : {1.0f, -1.0f}) {
        const auto corner = [way](int index) { return Middle + Vec2::FromAngle(way * index * Pi / 2) * 100; };
        Painter box;
        // Starting halfway along an edge leaves the first corner a straight run-in, and the loop
        // ends by rounding the corner where the numbering began.
        box.MoveTo(Lerp(corner(0), corner(1), 0.5f));
        for (int index = 1; index <= 4; ++index) {
            box.ArcTo(corner(index), corner(index + 1), 40);
        }
        box.Fill();
        // The square has a diagonal of 200 and so an area of 20,000. Four corners of radius 40
        // take about 1,373 away.
        EXPECT_NEAR(Ink(Render([&] { canvas.DrawPainting(box); })), 20000 - (4 - Pi) * 1600, 30);
    }
}

TEST_F(CanvasTest, TextKeepsItsWeightWhenTurnedAndScaled) {
    const auto ink = [&](const Affine& transform) {
        return Ink(Render([&] {
                   canvas.SetTransform(transform);
                   // Dividing by the determinant brings the ink back to its unscaled size, so the
                   // results can be compared.
                   canvas.DrawText(Greeting(20), {50, 110}, Red);
               })) /
               transform.Determinant();
    };
    const double upright = ink({});
    // Guards against text that draws nothing, which would make the comparisons below hold
    // trivially.
    EXPECT_GT(upright, 200);
    EXPECT_NEAR(ink(AboutTheMiddle(Pi / 2)), upright, 1);
    EXPECT_NEAR(ink(AboutTheMiddle(0.7f, 1.2f)), upright, upright * 0.1);
}

TEST_F(CanvasTest, WhatWasDrawnSurvivesTheAtlasFillingUp) {
    const auto draw = [&](int fillers) {
        canvas.DrawPainting(Disc(30), {-90, -90});
        // Leaves a single pixel in the far corner, so the fillers go through drawing without
        // adding anything visible.
        canvas.PushClip({{Size - 1, Size - 1, 1, 1}});
        for (int i = 0; i < fillers; ++i) {
            // Each radius differs slightly, so no filler can reuse the shape of another. The
            // centre lies at 310, about 77 from the one open pixel and out of reach of a radius
            // below 56.
            Painter filler = Disc(55 + i * 0.001f);
            canvas.DrawPainting(filler, {Size / 2 + 54, Size / 2 + 54});
        }
        canvas.PopClip();
        canvas.DrawPainting(Disc(20));
    };
    EXPECT_TRUE(SamePixels(Render([&] { draw(0); }), Render([&] { draw(800); })));
}

TEST_F(CanvasTest, ManySmallThingsShareADrawCall) {
    const TexturePtr sheen = Texture::Create(Image(1, 1, {255, 255, 255, 40}));
    // Counted after the texture is made, so that only the rendering is measured.
    const auto before = DrawCallCount();
    Render([&] {
        for (float y = 0; y < Size; y += 8) {
            const RoundedRect row{{0, y, 60, 7}, CornerRadii::All(3)};
            // 32 rows, each with its own clip, box, image and text, must still end up in one call,
            // so neither a new clip nor a switch between these kinds may end the batch.
            canvas.PushClip(row);
            canvas.FillBox(row, Blue);
            canvas.DrawImage(row, *sheen);
            canvas.DrawText(Greeting(5), {0, y}, Red);
            canvas.PopClip();
        }
    });
    EXPECT_EQ(DrawCallCount() - before, 1U);
}

TEST_F(CanvasTest, EverythingComesBackAfterALostContext) {
    const TexturePtr texture = Texture::Create(Image(4, 4, {0, 200, 0, 255}), {.mipmaps = true});
    const auto draw = [&] {
        canvas.DrawImage({{0, 0, 50, 50}, CornerRadii::All(9)}, *texture);
        canvas.DrawPainting(Disc(80));
        canvas.DrawText(Greeting(20), {50, 110}, Red);
    };
    const Image before = Render(draw);
    EXPECT_FALSE(target.NeedsRedraw());
    ForgetContext();
    EXPECT_TRUE(target.NeedsRedraw());
    // The same drawing code must give the same pixels, with no step in between to restore the
    // texture, the shapes or the glyphs.
    EXPECT_TRUE(SamePixels(Render(draw), before));
}

TEST_F(CanvasTest, ATextureThatGaveUpItsPixelsDrawsLikeOneThatKeptThem) {
    const Image translucent = Image::Generate(8, 8, [](int x, int) { return Colour{0.9f, 0.3f, 0.1f, x / 8.0f}; });
    const auto drawnTwice = [&](const TexturePtr& texture) {
        const auto draw = [&] { canvas.DrawImage({Rect{10, 10, 80, 80}}, *texture); };
        (void)Render(draw);
        // The second rendering matters: it has to work from what the first one left behind, when
        // the texture may no longer have its pixels.
        return Render(draw);
    };
    const TexturePtr kept = Texture::Create(translucent);
    const Image withPixels = drawnTwice(kept);
    KeepCopiesForLostContext(false);
    const TexturePtr givenUp = Texture::Create(translucent);
    const Image withoutPixels = drawnTwice(givenUp);
    // The switch outlives this test, so it is put back before the checks; otherwise later textures
    // would give up their pixels too.
    KeepCopiesForLostContext(true);

    EXPECT_EQ(kept->Source().Width(), 8);
    EXPECT_TRUE(givenUp->Source().Pixels().empty());
    // Two blank images would also be equal, so some ink is required first.
    EXPECT_GT(Ink(withPixels), 1000);
    EXPECT_TRUE(SamePixels(withoutPixels, withPixels));
}

TEST_F(CanvasTest, EveryKindOfTargetReadsBackAndRoundTripsThroughPng) {
    for (const RenderTargetOptions options : {RenderTargetOptions{.samples = 4, .depthStencil = true},
                                              {.samples = 64, .format = PixelFormat::HalfFloat},
                                              {.samples = 4, .format = PixelFormat::PackedFloat},
                                              {.texture = {.mipmaps = true, .anisotropy = 8}}}) {
        RenderTarget other(6, 4, options);
        // At a scale of 2 the 3 by 1 box covers 6 by 2 pixels, the top half of the target. Image
        // row 3 is therefore red and row 1 still blue.
        canvas.Begin(other, 2, Blue);
        canvas.FillBox({{0, 0, 3, 1}}, Red);
        canvas.End();
        const Image image = other.ReadBack();
        EXPECT_EQ(image.At(5, 3), Rgba8::From(Red));
        EXPECT_EQ(image.At(5, 1), Rgba8::From(Blue));
        EXPECT_TRUE(SamePixels(Image::DecodePng(image.EncodePng()).value(), image));
    }
    // Bytes that are no PNG give an empty result, not an exception.
    EXPECT_FALSE(Image::DecodePng("not a picture"));
}

} // namespace
} // namespace quendari::gfx
