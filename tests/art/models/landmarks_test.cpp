/*
 * Checks the landmark models by their meshes, without drawing anything. A table gives the
 * materials expected for each design, and the models are measured against it, against the size of
 * their plate and against the squares of the boards that look them up by key. Further down, the
 * kit that places the shapes is tested on its own, with one small mesh for each kind of shape. A
 * new design needs a row in the table and a square that uses it, or the tests fail.
 */
#include "art/models/landmark_kit.hpp"
#include "core/data/game_data_provider.hpp"
#include "engine/gfx/scene/shared_mesh.hpp"
#include "support/engine/mesh_checks.hpp"

#include <gmock/gmock.h>

#include <set>

namespace quendari::Landmarks {
namespace {

using enum M;

// What one design must be made of. The ground is the material of its plate, and it is listed among
// the slots as well.
struct Expected {
    std::string_view key;
    M ground;
    std::vector<M> slots;
};

// The slot lists are compared as whole vectors, so their order counts as well as their contents.
const Expected Designs[] = {
    {"GO", Stone, {Stone, White, Roof, Gold, Metal, Dark, Cash}},
    {"Free Parking", Grass, {Grass, Leaf, White, Wood, Red, Gold, Metal, Dark, Blue}},
    {"Go To Jail", Stone, {Stone, White, Red, Metal, Dark, Skin, Blue}},
    {"Mingaladon Airport", Stone, {Stone, White, Red, Gold, Metal, Dark, Blue}},
    {"Mandalay Airport", Grass, {Grass, Leaf, Stone, White, Wood, Roof, Red, Metal, Dark, Blue}},
    {"Yangon-Mandalay Expressway", Grass, {Grass, Leaf, Stone, White, Wood, Red, Metal, Dark, Blue}},
    {"Ayeyarwady Ferry Line", Water, {Leaf, Sand, Water, White, Wood, Red, Gold, Metal, Dark, Blue}},
    {"Electric Board", Grass, {Grass, Stone, White, Gold, Metal, Dark, Blue}},
    {"City Water Works", Grass, {Grass, Leaf, Water, Stone, White, Wood, Brick, Roof, Red, Metal, Dark, Blue}},
    {"Income Tax", Stone, {Leaf, Stone, White, Wood, Roof, Red, Gold, Metal, Dark, Skin, Blue}},
    {"Luxury Tax", Stone, {Leaf, Stone, White, Red, Gold, Dark, Blue}},
    {"Lottery", Stone, {Stone, White, Wood, Red, Gold, Metal, Dark, Skin, Blue, Cash}},
    {"Community Fund", Grass, {Grass, Leaf, Wood, Brick, Roof, Gold, Metal, Cash}},
    {"Hakha", Grass, {Grass, Leaf, Wood, Roof}},
    {"Mindat", Grass, {Grass, Leaf, Rock, Red}},
    {"Loikaw", Grass, {Grass, Leaf, Water, Rock, White, Wood}},
    {"Bhamo", Water, {Sand, Water, Wood, Bamboo}},
    {"Myitkyina", Grass, {Grass, Leaf, Water, Rock, Wood}},
    {"Kyaukphyu", Water, {Sand, Water, White, Wood, Red, Gold}},
    {"Sittwe", Water, {Leaf, Sand, Water, White, Wood, Red}},
    {"Ngapali", Sand, {Leaf, Sand, Water, White, Wood, Red}},
    {"Kawthaung", Water, {Leaf, Sand, Water, Rock, Roof, Blue}},
    {"Dawei", Grass, {Grass, Leaf, Wood, Roof, Dark}},
    {"Myeik", Water, {Leaf, Sand, Water, Stone, White}},
    {"Myawaddy", Ground, {Leaf, Ground, Stone, Wood, Red, Gold, Metal, Dark}},
    {"Hpa-An", Grass, {Grass, Leaf, Water, Rock, Wood}},
    {"Mawlamyine", Water, {Grass, Water, Stone, Metal}},
    {"Sagaing", Water, {Leaf, Water, Stone, Metal}},
    {"Monywa", Water, {Grass, Leaf, Water, White, Wood, Red, Dark}},
    {"Magway", Sand, {Sand, White, Red, Metal, Dark}},
    {"Pyin Oo Lwin", Grass, {Grass, Leaf, Stone, White, Wood, Brick, Roof, Red, Gold, Dark}},
    {"Inle Lake", Water, {Sand, Water, White, Wood, Roof, Dark, Skin}},
    {"Bagan", Sand, {Leaf, Sand, Ground, White, Wood, Red, Gold, Dark, Blue}},
    {"Mandalay", Grass, {Grass, Leaf, Water, Stone, Wood, Brick, Roof, Red, Gold}},
    {"Yangon", Water, {Grass, Leaf, Water, Wood, Red, Gold}},
    {"Tagaung", Grass, {Grass, Leaf, Sand, Water, Wood, Brick}},
    {"Thaton", Water, {Leaf, Sand, Water, White, Wood, Red, Gold}},
    {"Beikthano", Ground, {Leaf, Ground, Wood, Brick}},
    {"Halin", Ground, {Leaf, Ground, Water, Rock, White, Wood, Brick}},
    {"Sri Ksetra", Grass, {Grass, Leaf, White, Wood, Brick, Metal}},
    {"Dhanyawadi", Grass, {Grass, Leaf, Sand, Water, White, Wood, Bamboo, Roof, Gold, Dark, Skin}},
    {"Vesali", Grass, {Grass, Leaf, Water, Rock, Stone, Wood, Dark}},
    {"Mrauk U", Grass, {Grass, Leaf, Rock, Stone, Wood, Roof}},
    {"Myinsaing", Grass, {Grass, Leaf, Wood, Brick, Red, Gold, Dark, Blue}},
    {"Pinya", Grass, {Grass, Leaf, Wood, Brick, Roof, Red, Dark}},
    {"Mohnyin", Grass, {Grass, Leaf, Rock, Stone, White, Wood, Roof, Gold, Dark}},
    {"Pyay", Water, {Grass, Leaf, Sand, Water, White, Wood, Bamboo, Red}},
    {"Taungoo", Grass, {Grass, Leaf, Rock, White, Wood, Bamboo, Red, Dark}},
    {"Mottama", Sand, {Leaf, Sand, Water, White, Wood, Bamboo, Roof, Red, Dark}},
    {"Hanthawaddy", Grass, {Grass, Leaf, Stone, Wood, Red, Gold}},
    {"Shwebo", Grass, {Grass, Leaf, Sand, Water, Rock, Wood, Bamboo, Brick, Red, Gold}},
    {"Amarapura", Water, {Grass, Water, Wood, Roof, Red, Dark, Skin}},
    {"Inwa", Grass, {Grass, Leaf, Stone, White, Wood, Bamboo, Brick, Roof, Gold, Dark}},
    {"Heritage GO", Stone, {Stone, White, Wood, Red, Gold}},
    {"Wayside Rest House", Grass, {Grass, Leaf, Ground, Wood, Bamboo, Brick, Roof, Metal, Dark, Skin, Blue}},
    {"Royal Guard", Stone, {Ground, Stone, Wood, Roof, Red, Gold, Metal, Dark, Skin}},
    {"Ox-cart Road", Grass, {Grass, Leaf, Sand, Ground, Rock, White, Wood, Bamboo, Dark}},
    {"Horse Road", Grass, {Grass, Leaf, Ground, White, Wood, Bamboo, Red, Gold, Dark, Skin}},
    {"Ayeyarwady Boat Route", Water, {Leaf, Sand, Water, Stone, White, Wood, Bamboo, Red, Gold}},
    {"Elephant Road", Grass, {Grass, Leaf, Ground, Rock, White, Wood, Bamboo, Red, Gold, Skin}},
    {"Royal Granary", Grass, {Grass, Leaf, Sand, Ground, Stone, Wood, Bamboo, Roof, Dark, Skin, Blue}},
    {"Irrigation Canal", Grass, {Grass, Leaf, Water, Stone, Wood, Bamboo, Gold, Dark}},
    {"Royal Tax", Stone, {Stone, White, Wood, Roof, Red, Gold, Dark, Skin}},
    {"Household Tax", Grass, {Grass, Leaf, Ground, White, Wood, Bamboo, Roof, Gold, Dark, Skin}},
    {"Royal Decree", Stone, {Stone, White, Wood, Roof, Red, Gold, Dark, Skin}},
    {"Royal Treasury", Grass, {Grass, Leaf, Stone, White, Wood, Brick, Roof, Red, Gold, Metal, Dark, Skin}},
    {"Bagan Gate", Sand, {Leaf, Sand, Ground, Stone, White, Wood, Bamboo, Brick, Dark}},
    {"Dagon Village", Grass, {Grass, Leaf, Water, Wood, Bamboo, Roof, Red, Dark, Skin, Blue}},
    {"Sagaing Hills", Grass, {Grass, Leaf, Water, Stone, White, Wood, Bamboo, Red, Gold, Dark, Skin}},
};

/// The slot that colours the front left corner of the plate's underside.
std::optional<M> PlateSlot(const Model& model) {
    const gfx::Mesh& mesh = model.mesh->Source();
    // The counter runs alongside the submeshes, because the material at an index belongs to the
    // submesh at the same index.
    for (int i = 0; const gfx::Submesh& part : mesh.Submeshes()) {
        // Looks only at the first vertex of each submesh. The plate must therefore be the first
        // shape placed in its slot, and must start at this corner.
        if (IsNear(mesh.Vertices()[part.firstVertex].position, {-0.5, 0, -0.225}, 0.001f)) return model.mats[i];
        ++i;
    }
    // No slot starts at the corner, which never equals an expected ground and so fails the test.
    return std::nullopt;
}

TEST(Landmarks, EveryDesignStandsOnItsPlateInItsOwnMaterials) {
    // Catches a design that was added without a row here. The loop below catches the opposite, a
    // row whose key has no model.
    EXPECT_EQ(Count(Keys()), Count(Designs));
    for (const Expected& design : Designs) {
        SCOPED_TRACE(design.key);
        const auto model = Get(design.key);
        ASSERT_NE(model, nullptr);
        const gfx::Mesh& mesh = model->mesh->Source();
        EXPECT_EQ(model->mats, design.slots);
        EXPECT_EQ(mesh.Submeshes().size(), design.slots.size());
        EXPECT_EQ(PlateSlot(*model), design.ground);
        // Triangles wound against their normals would be lit from one side and culled from the
        // other.
        EXPECT_TRUE(IsWoundLikeItsNormals(mesh));

        // A slipped decimal point would reach into the neighbouring squares. A hill that sinks into the ground would
        // hang out under the plate.
        const gfx::Bounds bounds = mesh.MeasureBounds();
        // The farthest reach from the centre on either side: x from -0.5 to 0.55 gives 0.55. The
        // plate's corner is at -0.5 and -0.225, so a model may hang over it by less than 0.11
        // along x and 0.145 along z.
        const Vec3 reach = glm::max(-bounds.min, bounds.max);
        EXPECT_TRUE(reach.x < 0.61 && reach.y < 0.61 && reach.z < 0.37);
        EXPECT_GE(bounds.min.y, 0);
    }
}

TEST(Landmarks, EverySquareButTheJailFindsItsModel) {
    // Gathers the keys of all boards together, since a model may be used on just one of them.
    std::set<std::string_view> used;
    for (const BoardInfo& board : GameDataProvider::Boards) {
        for (const SquareDef& square : GameDataProvider::Board(board.id).squares) {
            // Checks both directions: a square without a model fails, and so does a jail that has
            // one.
            EXPECT_EQ(Has(square.LandmarkKey()), square.Type() != SquareType::Jail) << square.LandmarkKey();
            used.insert(square.LandmarkKey());
        }
    }
    // Finds models that no square uses. The sets are not equal, because the jail's key is among
    // those used but has no model.
    EXPECT_THAT(used, testing::IsSupersetOf(Keys()));
}

TEST(Landmarks, KeysMatchExactlyAndAModelIsSharedOnlyWhileItIsHeld) {
    // Case, hyphens and double spaces all count, as the key is not tidied before it is looked up.
    for (std::string_view key : {"", "go", "Hpa An", "Inle  Lake"}) EXPECT_EQ(Get(key), nullptr) << key;
    std::shared_ptr<const Model> held = Get("Yangon");
    EXPECT_EQ(Get("Yangon"), held);
    // Noted before the model is let go, to compare with the one that is built again.
    const std::size_t vertices = held->mesh->Source().Vertices().size();
    const std::weak_ptr<const gfx::SharedMesh> mesh = held->mesh;
    // Drops the only owner. Were the landmarks to keep a pointer of their own, the mesh would
    // outlive this line.
    held.reset();
    EXPECT_TRUE(mesh.expired());
    EXPECT_EQ(Get("Yangon")->mesh->Source().Vertices().size(), vertices);
}

// Returns a copy, because the built model is a temporary that is gone once the function ends. It
// takes a plain function pointer, so the lambdas passed in cannot capture anything.
gfx::Mesh Built(void (*place)(Kit&)) {
    Kit kit;
    place(kit);
    return kit.Build("Test").mesh->Source();
}

TEST(LandmarkKit, PlacesShapesByTheirPivots) {
    struct Case {
        void (*place)(Kit&);
        Vec3 min;
        Vec3 max;
    };
    // Each case gives the position, size and turn of one shape and the corners of the box it must
    // fill. The thin ones have a radius of 0.001, which the tolerance of 0.002 swallows, so their
    // corners can be written as if they were lines.
    const Case cases[] = {
        {[](Kit& k) {
             // The pivot is the middle of the underside. A quarter turn swaps width and depth, so
             // x is 1 plus or minus 1, z is 1 plus or minus 2, and y runs from 1 to 2.
             k.Box(Wood, {1, 1, 1}, {4, 1, 2}, {.yaw = 90});
         },
         {0, 1, -1},
         {2, 2, 3}},
        {[](Kit& k) {
             // Lies along z and starts at its pivot: from 1, a length of 2 ends at 3.
             k.Disc(Wood, {0, 0, 1}, 0.001, 2);
         },
         {0, 0, 1},
         {0, 0, 3}},
        {[](Kit& k) {
             // The pivot is the foot, not the middle. A roll of 90 lays the upright shape over
             // towards -x, so a length of 3 from x = 1 ends at -2.
             k.Cyl(Wood, {1, 0, 0}, 0.001, 3, {.roll = 90});
         },
         {-2, 0, 0},
         {1, 0, 0}},
        {[](Kit& k) {
             // Runs between two end points in either order; here the second is below the first.
             k.Rod(Wood, {1, 2, 3}, {1, -1, 3}, 0.001);
         },
         {1, -1, 3},
         {1, 2, 3}},
        {[](Kit& k) {
             // The first two sizes are half widths, which give 4 by 6 at the foot. The last is the
             // full height, from 1 up to 5.
             k.Pyramid(Wood, {0, 1, 0}, 2, 3, 4);
         },
         {-2, 1, -3},
         {2, 5, 3}},
        {[](Kit& k) {
             // The cosine of 22.5 degrees is 0.924, the reach of an eight-sided ring of radius 1
             // with flat sides towards the axes. The height is 1.4 times the radius.
             k.Gem(Red, {0, 1, 0}, 1);
         },
         {-0.924, 1, -0.924},
         {0.924, 2.4, 0.924}},
    };
    for (const Case& shape : cases) {
        // The distance from the start of the array is the index of the case, which names it in a
        // failure.
        SCOPED_TRACE(&shape - cases);
        const gfx::Mesh mesh = Built(shape.place);
        EXPECT_TRUE(IsNear(mesh.MeasureBounds().min, shape.min, 0.002f));
        EXPECT_TRUE(IsNear(mesh.MeasureBounds().max, shape.max, 0.002f));
        // The right bounds alone would also pass a shape that encloses nothing.
        EXPECT_GT(EnclosedVolume(mesh), 0);
    }
    // A rod between two equal points has no direction to lie along. It must add nothing at all,
    // not even an empty submesh.
    EXPECT_TRUE(Built([](Kit& k) { k.Rod(Wood, {1, 1, 1}, {1, 1, 1}, 1); }).Submeshes().empty());
}

TEST(Landmarks, TheCageHasOnePostAtEachCornerAndOneOpenSide) {
    // Measured from a real rod, so the test still holds if rods get more sides. Its length and
    // thickness do not matter, as only the vertices are counted.
    const int verticesPerRod = Count(Built([](Kit& k) { k.Rod(Dark, {0, 0, 0}, {0, 1, 0}, 1); }).Vertices());
    const Model cage = Cage(0.4f, 0.04f, 0.3f);
    // Seven posts and six rails make 13 rods. A corner post placed once for each of the two sides
    // that meet there would add one more and break the count.
    constexpr int Posts = 4 + 2 + 1;
    constexpr int Rails = 6;
    // With a single material, all the vertices counted next belong to the bars.
    EXPECT_EQ(cage.mats, std::vector{Dark});
    EXPECT_EQ(Count(cage.mesh->Source().Vertices()), (Posts + Rails) * verticesPerRod);
}

} // namespace
} // namespace quendari::Landmarks
