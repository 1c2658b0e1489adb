/*
 * Checks generated meshes and textures by what can be measured on them: bounds, enclosed volume,
 * vertex and submesh counts, winding and single pixels. Nothing is drawn and no state is shared,
 * as each test builds its own shapes and reads their data directly. Two helpers carry the harder
 * cases: one shifts a mesh so that boxes can be placed around a cutting height, the other samples
 * a die's atlas through the texture coordinates of a face, which ties mesh and picture together.
 */
#include "art/models/stage_kit.hpp"
#include "art/models/stage_props.hpp"
#include "art/models/stage_textures.hpp"
#include "support/engine/mesh_checks.hpp"

#include <gtest/gtest.h>

namespace quendari {
namespace {

using namespace StageKit;

TEST(StageKit, BoxesStandOnTheirBottomCentre) {
    const gfx::Mesh box = Box(1, 2, 3, "Box");
    EXPECT_TRUE(IsNear(box.MeasureBounds().min, {-0.5, 0, -1.5}));
    EXPECT_TRUE(IsNear(box.MeasureBounds().max, {0.5, 2, 1.5}));
    EXPECT_NEAR(EnclosedVolume(box), 6, 1e-4);
    const gfx::Mesh open = OpenBox(1, 2, 3, "Open");
    // Twenty vertices make five faces of four, so the top face is left out; the loop then makes
    // sure that no remaining normal points up.
    EXPECT_EQ(Count(open.Vertices()), 20);
    for (const gfx::Vertex& vertex : open.Vertices()) EXPECT_LT(vertex.normal.y, 0.5);
}

TEST(StageKit, EveryShapeFacesOutwardsAndHasItsSubmeshes) {
    const std::pair<gfx::Mesh, int> shapes[] = {
        {House("House"), 2},
        {Hotel("Hotel"), 3},
        {Mansion("Mansion"), 3},
        {Die("Die"), 1},
        {Coin("Coin"), 1},
        {CoinStack(3, "Coins"), 2},
        {NoteSheet("Bill"), 1},
        {NoteStack(4, "Notes"), 3},
        {DeedCard("Deed"), 2},
        {Lathe(PawnProfile(), 12, "Pawn"), 1},
        {Lathe(BallProfile(10), 14, "Ball"), 1},
    };
    for (const auto& [mesh, submeshes] : shapes) {
        SCOPED_TRACE(mesh.Name());
        EXPECT_EQ(Count(mesh.Submeshes()), submeshes);
        // Winding and normals could agree while both point inwards, so the volume has to come out
        // positive as well.
        EXPECT_TRUE(IsWoundLikeItsNormals(mesh));
        EXPECT_GT(EnclosedVolume(mesh), 0);
    }
}

TEST(StageKit, CoinStacksGrowWithShorterOuterPiles) {
    // Dividing the work into coins keeps the test independent of how finely a coin is modelled. A
    // count of 0 still gives a pile of 8 coins.
    const int verticesPerCoin = Count(Coin("Coin").Vertices());
    for (auto [count, coins] : {std::pair{0, 8}, {1, 16}, {3, 44}})
        EXPECT_EQ(Count(CoinStack(count, "Coins").Vertices()), coins * verticesPerCoin);
}

TEST(StageKit, OcclusionDarkensTheGroundAndUndersides) {
    // 0.52 * 255 is 132.6, which rounds to 133. The downward normal takes the result to about 0.8
    // of that, while an upward normal or a height of 0.11 leaves full white.
    EXPECT_EQ(Occlusion(0, 0, 0.11f, 0.52f).r, 133);
    EXPECT_EQ(Occlusion(-1, -1, 0.11f, 0.52f).r, 106);
    EXPECT_EQ(Occlusion(0.11f, 0, 0.11f, 0.52f).r, 255);
    EXPECT_EQ(Occlusion(0, 1, 0.11f, 0.52f).r, 255);
}

gfx::Mesh Lifted(const gfx::Mesh& mesh, float by) {
    // Works on a copy under the same name, moved along y only, so a negative amount lowers it and
    // the source mesh stays as it was.
    gfx::Mesh lifted(mesh.Name());
    lifted.Append(mesh, gfx::Trs({0, by, 0}, gfx::Euler(0, 0, 0), Vec3{1}));
    return lifted;
}

TEST(StageKit, CuttingBelowAHeightKeepsWhatIsAboveItAsItWas) {
    // One box across the cut, one standing on it and one under it.
    const gfx::Mesh parts[] = {Lifted(Box(1, 2, 3, "Across"), -1), Box(1, 0.5f, 1, "On"),
                               Lifted(Box(1, 1, 1, "Under"), -2)};
    // The boxes span -1 to 1, 0 to 0.5 and -2 to -1 in height, so one is halved, one only touches
    // the cut and one vanishes.
    const gfx::Mesh cut = CutBelow(Combine("Parts", parts), 0);

    // The emptied submesh keeps its place with no indices, so the numbering of the others does not
    // shift.
    ASSERT_EQ(Count(cut.Submeshes()), 3);
    EXPECT_EQ(cut.Submeshes()[2].indexCount, 0u);
    EXPECT_TRUE(IsNear(cut.MeasureBounds().min, {-0.5, 0, -1.5}));
    EXPECT_TRUE(IsNear(cut.MeasureBounds().max, {0.5, 1, 1.5}));
    EXPECT_TRUE(IsWoundLikeItsNormals(cut));
    // The opening lies in a plane through the origin and adds nothing, so this is the upper half of the first box and
    // all of the second: a piece lost or turned over at the cut would show.
    EXPECT_NEAR(EnclosedVolume(cut), 3 + 0.5, 1e-4);

    const gfx::Submesh on = cut.Submeshes()[1];
    // The loop below indexes the original box with this count, so a mismatch has to stop the test
    // first.
    ASSERT_EQ(on.vertexCount, parts[1].Vertices().size());
    for (std::uint32_t i = 0; i < on.vertexCount; ++i)
        EXPECT_EQ(cut.Vertices()[on.firstVertex + i].position, parts[1].Vertices()[i].position);
}

/// Counts the places of a die's three by three grid that hold a pip on the face that points along `normal`.
int PipsFacing(Vec3 normal, const gfx::Mesh& die, const gfx::Image& atlas) {
    Vec2 centre;
    // Dividing by 4 gives the middle of the face only if exactly four vertices share its normal.
    for (const gfx::Vertex& vertex : die.Vertices())
        if (IsNear(vertex.normal, normal)) centre += vertex.uv / 4;
    int pips = 0;
    // The atlas is three faces wide and two high, so an offset of 0.23 of a face becomes 0.23 / 3
    // of its width or 0.23 / 2 of its height. A dark green channel counts as a pip.
    for (float across : {-0.23f, 0.f, 0.23f})
        for (float up : {-0.23f, 0.f, 0.23f})
            pips += atlas.At((centre.x + across / 3) * atlas.Width(), (centre.y + up / 2) * atlas.Height()).g < 128;
    return pips;
}

TEST(StageKit, EachFaceOfTheDieShowsItsValueOppositeItsComplement) {
    const gfx::Mesh die = Die("Die");
    const gfx::TexturePtr atlas = DieAtlas(64);
    // Opposite faces add up to seven, so the normal of 2 has to be the reverse of that of 5.
    for (int value = 1; value <= 6; ++value) {
        EXPECT_EQ(PipsFacing(DieNormal(value), die, atlas->Source()), value);
        EXPECT_TRUE(IsNear(DieNormal(value), -DieNormal(7 - value)));
    }
}

TEST(StageKit, BlobAndRingFadeToNothing) {
    const gfx::TexturePtr blob = BlobTexture(64);
    EXPECT_EQ(blob->Source().At(31, 32).a, 184);
    EXPECT_EQ(blob->Source().At(0, 0).a, 0);
    const gfx::TexturePtr ring = RingTexture(100);
    // Pixel 88 lies about 0.77 of the way from the centre to the edge, where the ring is almost
    // opaque. The centre keeps a faint fill of about 71, and the edge has to reach zero so that no
    // square outline shows.
    EXPECT_GT(ring->Source().At(88, 50).a, 250);
    EXPECT_NEAR(ring->Source().At(50, 50).a, 0.28 * 255, 1);
    EXPECT_EQ(ring->Source().At(99, 50).a, 0);
}

TEST(StageKit, TheMatIsPlainUnderTheBoardAndOrnamentedRoundIt) {
    const MatTheme& theme = Cosmetics::MatThemes[2];
    const gfx::TexturePtr texture = LacquerMat(640, 12.8f, 10, theme);
    const gfx::Image& mat = texture->Source();
    // 640 pixels over 12.8 units are 50 per unit, so a board of 10 units covers 500 pixels and
    // leaves (640 - 500) / 2 = 70 on each side.
    constexpr int Margin = 70;
    constexpr int Frieze = 39;
    int bright = 0;
    for (int i = Margin; i < 640 - Margin; ++i) {
        ASSERT_EQ(mat.At(i, Margin), gfx::Rgba8::From(theme.ground));
        ASSERT_NEAR(mat.At(2, i).b, theme.rim.b * 255, 13);
        bright += mat.At(i, Frieze).r > 100;
    }
    // Of the 500 pixels sampled along the frieze some but not nearly all may be bright, which
    // rules out both a blank band and a solid one.
    EXPECT_GT(bright, 50);
    EXPECT_LT(bright, 450);
}

} // namespace
} // namespace quendari
