/*
 * Checks how a picture is handed on from one board to the next through a static spare. A picture
 * with effects leaves what it drew into there when it ends or turns its effects off, and a later
 * one with effects takes it up. Drawings are compared pixel for pixel with those made without a
 * spare, so old content or a wrong size would show.
 */
#include "art/stage/stage_picture.hpp"
#include "support/engine/image_checks.hpp"
#include "support/engine/test_gl.hpp"

#include <gtest/gtest.h>

namespace quendari {
namespace {

constexpr Colour Red{0.8f, 0.1f, 0.1f};
constexpr Colour Green{0.1f, 0.6f, 0.2f};

/// A white square, turned so that its edges cross the pixels, on a table seen from above.
class StagePictureTest : public testing::Test {
protected:
    StagePictureTest() {
        TestCanvas();
        // The spare outlives the picture that left it, so it is dropped before and after each
        // test; otherwise one test could draw with another's leftovers.
        StagePicture::DropSparePicture();
        gfx::Mesh square;
        for (const Vec2 uv : {Vec2{0, 0}, {0, 1}, {1, 1}, {1, 0}})
            square.AddVertex({{uv.x - 0.5f, 0, uv.y - 0.5f}, gfx::Up, uv});
        square.AddTriangle(0, 1, 2);
        square.AddTriangle(0, 2, 3);
        gfx::Node& node = scene.AddChild("Square", gfx::Share(std::move(square)), {{.colour = Colour::White}});
        node.rotation = gfx::Euler(0, 30, 0);
        node.scale = Vec3{3};
    }
    ~StagePictureTest() override { StagePicture::DropSparePicture(); }

    gfx::Image Draw(StagePicture& picture, Colour background, int size = 64) {
        gfx::RenderTarget screen(size, size);
        const gfx::Camera camera{{0, 10, 0}, gfx::Euler(90, 0, 0), gfx::Orthographic(4, 1, 1, 20), background};
        picture.Draw(scene, camera, screen);
        return screen.ReadBack();
    }

    /// Drawn by a picture made afresh, with no spare to take up.
    gfx::Image Fresh(Colour background, int size = 64) {
        StagePicture::DropSparePicture();
        // The image is read back before this picture ends, and its end leaves a new spare behind,
        // so callers go on with one in store.
        StagePicture picture(true);
        return Draw(picture, background, size);
    }

    gfx::Node scene;
};

TEST_F(StagePictureTest, TheNextBoardTakesUpTheLastOnesPictureAndDrawsItsOwn) {
    const gfx::Image green = Fresh(Green);
    const gfx::Image small = Fresh(Green, 32);
    ASSERT_TRUE(StagePicture::HoldsSparePicture());

    {
        // The spare in store is 32 pixels wide, left by the small drawing, while this one draws at
        // 64.
        StagePicture next(true);
        EXPECT_FALSE(SamePixels(Draw(next, Red), green));
        EXPECT_FALSE(StagePicture::HoldsSparePicture());
    }
    ASSERT_TRUE(StagePicture::HoldsSparePicture());
    {
        StagePicture next(true);
        EXPECT_TRUE(SamePixels(Draw(next, Green), green)) << "the red picture was shown again";
    }
    {
        // The spare is of the other size: it is not stretched over this one.
        StagePicture next(true);
        EXPECT_TRUE(SamePixels(Draw(next, Green, 32), small));
    }

    StagePicture::DropSparePicture();
    EXPECT_FALSE(StagePicture::HoldsSparePicture());
}

TEST_F(StagePictureTest, AChangeOfEffectsKeepsTheMultisampledPictureForTheWayBack) {
    const gfx::Image green = Fresh(Green);
    StagePicture picture(true);
    Draw(picture, Red);

    picture.SetEffects(false);
    ASSERT_TRUE(StagePicture::HoldsSparePicture());
    // Drawing without effects must leave the spare alone. It still holds the red picture, which
    // the last drawing has to replace with green.
    Draw(picture, Green);
    EXPECT_TRUE(StagePicture::HoldsSparePicture()) << "a plain picture cannot stand in for it";

    picture.SetEffects(true);
    EXPECT_TRUE(SamePixels(Draw(picture, Green), green));
    EXPECT_FALSE(StagePicture::HoldsSparePicture());
}

} // namespace
} // namespace quendari
