/*
 * Builds figures from chosen looks and checks them at three depths: photographed pixels, vertex
 * counts for each material slot, and the rotation of the arms. Counting vertices shows which
 * pieces a hat or a pair of glasses leaves out without drawing anything. The cloth textures are
 * checked for sharing and for stripes that go on across the edge of a tile.
 */
#include "art/models/chibi/chibi.hpp"
#include "art/models/chibi/chibi_parts.hpp"
#include "art/models/chibi/cloth.hpp"
#include "art/models/studio.hpp"
#include "engine/gfx/scene/draw_list.hpp"
#include "support/engine/test_gl.hpp"

#include <gmock/gmock.h>

#include <algorithm>

namespace quendari {
namespace {

using namespace chibi;
using Part = AvatarLook::Part;

// Changes the default look in list order, so a part that is named twice ends with its later
// choice.
AvatarLook Wearing(std::initializer_list<std::pair<Part, int>> choices) {
    AvatarLook look = AvatarLook::Default(0);
    for (const auto& [part, choice] : choices) look.Set(part, choice);
    return look;
}

// The place of a slot in the list is also the place of its submesh. A slot that no shape used is
// missing from the list and counts as 0.
int VerticesIn(const Kit& kit, M slot) {
    const auto merged = kit.Build("Part", Ground::Far);
    const auto found = std::find(merged.slots.begin(), merged.slots.end(), static_cast<int>(slot));
    return found == merged.slots.end() ? 0 : merged.mesh.Submeshes()[found - merged.slots.begin()].vertexCount;
}

// Builds the hair alone, so that brows, which use the same slot, are not counted.
int HairUnder(Hat hat, Hair hair) {
    Kit kit;
    BuildHair(kit, hair, hat);
    return VerticesIn(kit, M::Hair);
}

/// Degrees out from hanging straight down, towards +x.
float Swing(const gfx::Node& arm) {
    // A hanging arm gives (0, -1) and so 0 degrees, one held out towards +x gives 90, and one on
    // the other side is negative.
    const Vec3 hand = arm.rotation * -gfx::Up;
    return Degrees(std::atan2(hand.x, -hand.y));
}

TEST(Chibi, EveryChoiceOfAPartLooksDifferent) {
    TestCanvas();
    Studio studio;
    const gfx::Camera camera = Studio::Aim({0, 0.95, -3.1}, {0, 0.53, 0}, 22, 1, Colour::White);
    for (int index = 0; index < AvatarLook::PartCount; ++index) {
        const auto part = static_cast<Part>(index);
        std::vector<std::vector<gfx::Rgba8>> seen;
        for (int choice = 0; choice < AvatarLook::Count(part); ++choice) {
            // New for each choice, so that earlier figures are not in the picture.
            gfx::Node stand;
            // A hat colour can only be seen on a hat, so a cap is put on for that part. When the
            // hat itself is under test, the choice that follows replaces this one.
            const int hat = part == Part::HatColour ? static_cast<int>(Hat::Cap) : 0;
            const Chibi figure(stand, Wearing({{Part::Hat, hat}, {part, choice}}), Colour::Black, "Figure");
            const gfx::Image picture = studio.Photograph(stand, camera, 96, 96).value();
            const std::vector<gfx::Rgba8> pixels(picture.Pixels().begin(), picture.Pixels().end());
            // Compared with all earlier choices of the part, so any two that look alike are
            // caught.
            EXPECT_EQ(std::count(seen.begin(), seen.end(), pixels), 0) << "part " << index << ", choice " << choice;
            seen.push_back(pixels);
        }
    }
}

TEST(Chibi, CloseHatsHideTheHairOnTopButNotWhatHangsDown) {
    for (Hat close : {Hat::GaungBaung, Hat::Cap, Hat::Crown}) {
        // Short hair under a close hat is the least that remains. Spiky hair and a bun must shrink
        // to exactly this, while styles that hang down must add to it.
        const int hairCapAlone = HairUnder(close, Hair::Short);
        EXPECT_LT(hairCapAlone, HairUnder(Hat::None, Hair::Short));
        for (Hair hair : {Hair::Spiky, Hair::Bun}) EXPECT_EQ(HairUnder(close, hair), hairCapAlone);
        for (Hair hair : {Hair::Long, Hair::Pigtails, Hair::Curly}) EXPECT_GT(HairUnder(close, hair), hairCapAlone);
    }
    for (Hat loose : {Hat::Khamauk, Hat::Padauk})
        EXPECT_EQ(HairUnder(loose, Hair::Spiky), HairUnder(Hat::None, Hair::Spiky));
}

TEST(Chibi, SunglassesHideTheEyesAndBrowsButNotTheMouth) {
    const Kit cool = BuildHead(
        Wearing({{Part::Face, static_cast<int>(Face::Cool)}, {Part::Extra, static_cast<int>(Extra::Sunglasses)}}));
    EXPECT_EQ(VerticesIn(cool, M::Eye), 0);
    // Brows share the hair slot, so an equal count means that no brows were built. This relies on
    // the default look having short hair and no hat.
    EXPECT_EQ(VerticesIn(cool, M::Hair), HairUnder(Hat::None, Hair::Short));
    EXPECT_GT(VerticesIn(cool, M::Mouth), 0);
}

TEST(Chibi, ArmsEaseOutwardsAndOnlyTheRightOneWaves) {
    gfx::Node stand;
    Chibi figure(stand, AvatarLook::Default(0), Colour::White, "Figure");
    EXPECT_NEAR(Swing(figure.ArmL()), -10, 0.01);

    // A single short step moves the right arm only part of the way, to 75.4 degrees, and leaves
    // the left one at rest.
    figure.Pose(0, 0.05f, {.wave = 1});
    EXPECT_NEAR(Swing(figure.ArmL()), -10, 0.01);
    EXPECT_NEAR(Swing(figure.ArmR()), 75.4, 0.1);

    // Takes no time step and reaches the full pose at once, with the arms as mirror images.
    figure.Snap(0, {.cheer = 1});
    EXPECT_NEAR(Swing(figure.ArmL()), -160, 0.01);
    EXPECT_NEAR(Swing(figure.ArmR()), 160, 0.01);

    figure.Destroy();
    EXPECT_TRUE(stand.Children().empty());
}

TEST(Chibi, FourFiguresInEveryClothTakeFewDrawCalls) {
    gfx::Node table;
    const AvatarLook look =
        Wearing({{Part::Hat, static_cast<int>(Hat::Khamauk)}, {Part::Extra, static_cast<int>(Extra::ShanBag)}});
    for (int seat = 0; seat < 4; ++seat) Chibi(table, look, Colour::White, "Figure");
    gfx::DrawList list;
    list.Build(table, Vec3{0}, true);
    // The limit is for all four together, which leaves at most ten batches a figure.
    EXPECT_LE(Count(list.Batches()), 40);
}

TEST(Cloth, IsSharedByColourAndItsStripesRepeat) {
    constexpr Colour Teal{0.2f, 0.6f, 0.6f};
    // Compares pointers: one colour shares one texture, and another colour or weave has its own.
    EXPECT_EQ(Plaid(Teal), Plaid(Teal));
    EXPECT_NE(Plaid(Teal), Plaid(Colour::White));
    EXPECT_NE(Plaid(Teal), Acheik(Teal));

    const gfx::Image& plaid = Plaid(Teal)->Source();
    // This pixel lies between the stripes and shows the plain colour. Column 16 is in a dark
    // stripe, darker still where row 16 crosses it, and column 46 is in a light one.
    EXPECT_EQ(plaid.At(60, 60), gfx::Rgba8::From(Teal));
    EXPECT_LT(plaid.At(16, 16).g, plaid.At(16, 60).g);
    EXPECT_GT(plaid.At(46, 60).g, plaid.At(60, 60).g);
    // 0.98 and 0.02 are only 0.04 apart across the edge of the tile. Without wrapping the distance
    // would be 0.96, and the stripe would break off at the seam.
    EXPECT_FLOAT_EQ(Band(0.98f, 0.02f, 0.1f), 1);
}

} // namespace
} // namespace quendari
