/*
 * Draws portraits, deed pictures, tiles and the live preview, and judges them by pixels, by
 * pointer and by lifetime. An equal pointer means the studio reused a picture, while an expired
 * weak pointer means that nothing keeps it any more. Where drawing order might leak from one
 * picture into the next, the result is compared with that of a new studio that has drawn nothing
 * else. Drawing needs a GL context that is current on the calling thread, and two tests take it
 * away to check the warning.
 */
#include "art/models/avatar_preview.hpp"
#include "art/models/avatar_studio.hpp"
#include "support/base/captured_log.hpp"
#include "support/engine/image_checks.hpp"
#include "support/engine/test_gl.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

namespace quendari {
namespace {

constexpr Colour Magenta{1, 0, 1};

// Compares contents, so two separate textures can be equal. The call inside is qualified because
// this overload hides the one that takes images.
bool SamePixels(const gfx::TexturePtr& a, const gfx::TexturePtr& b) {
    return quendari::SamePixels(a->Source(), b->Source());
}

class AvatarStudioTest : public testing::Test {
protected:
    // The studio member is constructed before this body runs, so constructing it must not need the
    // context. Only drawing does.
    AvatarStudioTest() { TestCanvas(); }

    AvatarStudio studio;
};

TEST_F(AvatarStudioTest, APictureShowsItsModelOnTheBackdropAndIsKept) {
    const gfx::TexturePtr picture = studio.LandmarkPicture("Hakha", Magenta, 448, 210);
    ASSERT_NE(picture, nullptr);
    // The far corner is clear of the model and must be the exact backdrop colour, with no lighting
    // or blending on it.
    EXPECT_EQ(picture->Source().At(447, 209), gfx::Rgba8::From(Magenta));
    const gfx::Rgba8 hill = picture->Source().At(280, 130);
    EXPECT_TRUE(hill.g > hill.r && hill.g > hill.b);

    // The same pointer proves that nothing was drawn again. Changing only the colour or only the
    // height must miss the cache.
    EXPECT_EQ(studio.LandmarkPicture("Hakha", Magenta, 448, 210), picture);
    EXPECT_NE(studio.LandmarkPicture("Hakha", Colour::White, 448, 210), picture);
    EXPECT_NE(studio.LandmarkPicture("Hakha", Magenta, 448, 200), picture);
    // A key without a model gives null, not a picture of the bare backdrop.
    EXPECT_EQ(studio.LandmarkPicture("Jail", Magenta, 448, 210), nullptr);
    EXPECT_EQ(studio.LandmarkTile("Jail", Magenta, 320), nullptr);
}

TEST_F(AvatarStudioTest, OnlyTheLastDeedPicturesAreKeptAndTilesWhileTheyShow) {
    gfx::TexturePtr tile = studio.LandmarkTile("Bhamo", Magenta, 64);
    // Held weakly, so that only the studio can keep this picture alive.
    const std::weak_ptr<gfx::Texture> first = studio.LandmarkPicture("Bhamo", Magenta, 32, 16);
    // Each height makes a new cache entry. Heights from 17 up add exactly as many pictures as are
    // kept, which pushes out the one of height 16.
    for (int height = 17; height <= 16 + static_cast<int>(AvatarStudio::DeedPicturesKept); ++height)
        ASSERT_NE(studio.LandmarkPicture("Bhamo", Magenta, 32, height), nullptr);
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(studio.LandmarkTile("Bhamo", Magenta, 64), tile);

    const std::weak_ptr<gfx::Texture> hidden = tile;
    const int height = tile->Height();
    // The test had the only owning pointer to the tile. Were the studio to own it too, the weak
    // pointer would not expire here.
    tile.reset();
    EXPECT_TRUE(hidden.expired());
    EXPECT_EQ(studio.LandmarkTile("Bhamo", Magenta, 64)->Height(), height);
}

TEST_F(AvatarStudioTest, TallModelsAreNotCutOffOnTheirDeeds) {
    for (std::string_view key : {"GO", "Bagan", "Heritage GO"}) {
        const gfx::TexturePtr texture = studio.LandmarkPicture(key, Magenta, 448, 210);
        const gfx::Image& picture = texture->Source();
        // The bottom and top rows must be pure backdrop from side to side, or the model has run
        // out of the frame.
        for (int y : {0, 209})
            for (int x = 0; x < 448; ++x) ASSERT_EQ(picture.At(x, y), gfx::Rgba8::From(Magenta)) << key << y;
    }
}

TEST_F(AvatarStudioTest, ATileFitsItsModelAndHasNoDarkFringe) {
    for (std::string_view key : {"GO", "Bhamo", "Pyay"}) {
        SCOPED_TRACE(key);
        const gfx::TexturePtr texture = studio.LandmarkTile(key, Magenta, 320);
        const gfx::Image& tile = texture->Source();
        int highest = 0;
        // The brightest channel, summed and counted over the part-covered pixels and over the opaque ones.
        double brightness[2] = {0, 0};
        int counted[2] = {0, 0};
        for (int y = 0; y < tile.Height(); ++y) {
            for (int x = 0; x < tile.Width(); ++x) {
                const gfx::Rgba8 pixel = tile.At(x, y);
                // True for the outer three pixels on each side, which must stay empty.
                const bool atEdge = std::min({x, y, tile.Width() - 1 - x, tile.Height() - 1 - y}) < 3;
                if (atEdge || pixel.a == 0) {
                    // Clear pixels still carry the backdrop's colour. With black there instead,
                    // smooth scaling would mix a dark line into the model's edge.
                    ASSERT_EQ(pixel, gfx::Rgba8::From(Magenta.WithAlpha(0)));
                }
                // Rows are visited from the bottom up, so the last one written is the model's top.
                if (pixel.a > 0) highest = y;
                if (pixel.a == 0) continue;
                const int opaque = pixel.a == 255 ? 1 : 0;
                brightness[opaque] += std::max({pixel.r, pixel.g, pixel.b});
                ++counted[opaque];
            }
        }
        // In a tile 100 high the top must lie between row 91 and row 96, as rows 97 to 99 are the
        // empty margin.
        EXPECT_GE(highest, tile.Height() - 9);
        // Still premultiplied, the edge would be about half as bright as the model.
        ASSERT_GT(counted[0], 0);
        // If the opaque pixels average 200, the edge has to average more than 160. A premultiplied
        // edge would come to about 100.
        EXPECT_GT(brightness[0] / counted[0], 0.8 * brightness[1] / counted[1]);
    }
}

TEST_F(AvatarStudioTest, EachPictureShowsOnlyItsOwnSubject) {
    // Draws another model first, so that anything left standing in the studio would show up in the
    // next picture.
    ASSERT_NE(studio.LandmarkTile("Bagan", Magenta, 96), nullptr);
    EXPECT_TRUE(SamePixels(studio.LandmarkPicture("Bhamo", Magenta, 96, 48),
                           AvatarStudio().LandmarkPicture("Bhamo", Magenta, 96, 48)));
}

TEST_F(AvatarStudioTest, ThePreviewStaysOutOfPortraits) {
    ASSERT_NE(studio.Preview().PreviewTexture(64), nullptr);
    // A different look and backdrop from the portrait's, so that a preview figure caught in the
    // shot would change its pixels.
    studio.Preview().ShowPreview(AvatarLook::Default(2), Colour::White, true);
    studio.Preview().Draw();
    const AvatarLook look = AvatarLook::Default(0);
    EXPECT_TRUE(SamePixels(studio.Portrait(look, Magenta, 64), AvatarStudio().Portrait(look, Magenta, 64)));
}

TEST_F(AvatarStudioTest, TheFortyNinthPortraitFlushesTheCacheButNotWhatIsShown) {
    const AvatarLook look = AvatarLook::Default(0);
    const gfx::TexturePtr shown = studio.Portrait(look, Magenta, 8);
    // With the one above this makes 48 portraits, all of which fit, so the first is still found
    // afterwards.
    for (int other = 1; other < 48; ++other) ASSERT_NE(studio.Portrait(look, Colour::Hex(other), 8), shown);
    EXPECT_EQ(studio.Portrait(look, Magenta, 8), shown);

    // Size 9 is a new key and the 49th portrait. It empties the cache, so the next request draws a
    // new texture although the old one is still held here.
    EXPECT_NE(studio.Portrait(look, Magenta, 9), shown);
    const gfx::TexturePtr again = studio.Portrait(look, Magenta, 8);
    EXPECT_NE(again, shown);
    EXPECT_TRUE(SamePixels(again, shown));
}

/// Runs in a process of its own, which never opens a GL context.
TEST(AvatarStudioWithout3D, SaysOnceWhyItHasNoPictures) {
    // This style starts the test program afresh for the child. A plain fork would inherit whatever
    // context earlier tests had opened.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto askTwice = [] {
        AvatarStudio studio;
        const bool none = studio.Portrait(AvatarLook::Default(0), Magenta, 64) == nullptr &&
                          studio.LandmarkPicture("Hakha", Magenta, 448, 210) == nullptr;
        std::exit(none ? 0 : 1);
    };
    // The pattern is anchored at both ends, so a second warning for the second request would fail
    // the match.
    EXPECT_EXIT(askTwice(), testing::ExitedWithCode(0),
                "^warning: \\[Quendari\\] ရုပ်ပုံ ဆွဲ၍ မရပါ: there is no 3D drawing context\n$");
}

TEST_F(AvatarStudioTest, ThePreviewHopsForANewLookAndSpringsBackFromASpin) {
    AvatarPreview& preview = studio.Preview();
    preview.ShowPreview(AvatarLook::Default(0), Magenta, true);
    // Refers into the figure, so it must not be used once the preview is hidden.
    const gfx::Node& root = preview.Figure()->Root();
    const auto facingAfterASecond = [&] {
        // 20 frames of 0.05 make the second.
        for (int frame = 0; frame < 20; ++frame) preview.Tick(0.05f);
        return (root.rotation * gfx::Forward).z;
    };

    // Stops in the middle of the hop, which must be over, with the height back at exactly 0, a
    // second later.
    preview.Tick(0.225f);
    EXPECT_NEAR(root.position.y, 0.08, 1e-4);
    preview.SpinPreview(170);
    // Facing the front gives about 1, and the cosine of 170 degrees is about -0.98.
    EXPECT_LT(facingAfterASecond(), -0.9);
    EXPECT_EQ(root.position.y, 0);
    preview.ResetSpin();
    EXPECT_GT(facingAfterASecond(), 0.9);

    preview.HidePreview();
    EXPECT_EQ(preview.Figure(), nullptr);
}

TEST_F(AvatarStudioTest, WithoutGlItWarnsOnceAndTriesAgainLater) {
    const CapturedLog log;
    // The context is current on the main thread alone.
    std::thread([&] {
        EXPECT_EQ(studio.LandmarkTile("GO", Magenta, 64), nullptr);
        EXPECT_EQ(studio.LandmarkPicture("GO", Magenta, 64, 32), nullptr);
    }).join();
    EXPECT_EQ(Count(log.warnings), 1);
    // The failure was not cached: the same request succeeds on the thread that has the context.
    EXPECT_NE(studio.LandmarkTile("GO", Magenta, 64), nullptr);
}

TEST(PictureCache, AFlushLeavesShownPicturesAlive) {
    const auto make = [] { return gfx::Texture::Create(gfx::Image(1, 1)); };
    PictureCache cache(2);
    const gfx::TexturePtr shown = cache.Get("shown", make);
    const std::weak_ptr<gfx::Texture> hidden = cache.Get("hidden", make);
    // A null result takes no place in the cache, so the two real pictures still fit and the hidden
    // one lives on.
    EXPECT_EQ(cache.Get("failed", [] { return gfx::TexturePtr(); }), nullptr);
    EXPECT_FALSE(hidden.expired());

    // The maker is called again for the failed key. Its picture would be the third in a cache for
    // two, so the others are dropped first.
    EXPECT_NE(cache.Get("failed", make), nullptr);
    EXPECT_TRUE(hidden.expired());
    // Only the test's own pointer is left, and the next request for this key has to make a new
    // picture.
    EXPECT_EQ(shown.use_count(), 1);
    EXPECT_NE(cache.Get("shown", make), shown);
}

} // namespace
} // namespace quendari
