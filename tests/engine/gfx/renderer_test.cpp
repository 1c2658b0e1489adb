/*
 * Draws small scenes into an offscreen target and compares the pixels read back, after two tests
 * of the rotation and projection maths that need no drawing. The fixture holds one scene, camera,
 * light setup and target. A test adds squares to the scene, calls Draw, and then asks for colours
 * by ground position, or for the number of draw calls. At reads the picture that the latest Draw
 * kept, so Draw has to come first.
 */
#include "engine/gfx/scene/renderer.hpp"
#include "support/engine/image_checks.hpp"
#include "support/engine/mesh_checks.hpp"
#include "support/engine/test_gl.hpp"

namespace quendari::gfx {
namespace {

constexpr Colour Red{1, 0, 0};
constexpr Colour Green{0, 1, 0};
constexpr Colour Blue{0, 0, 1};

/// A square of edge 1 that faces up, with the top of its texture towards +z.
Mesh Square() {
    Mesh square;
    // Seen from above, with +x to the right and +z up, the corners run clockwise, and both
    // triangles keep that winding. Reversing it would turn the front face to the ground.
    for (Vec2 uv : {Vec2{0, 0}, {0, 1}, {1, 1}, {1, 0}}) square.AddVertex({{uv.x - 0.5f, 0, uv.y - 0.5f}, Up, uv});
    square.AddTriangle(0, 1, 2);
    square.AddTriangle(0, 2, 3);
    return square;
}

// Without gloss there is no highlight, so under the fixture's white ambient light a square comes
// out in exactly its own colour.
Material Matt(Colour colour, TexturePtr texture = {}) {
    return {.colour = colour, .texture = std::move(texture), .glossiness = 0};
}

TEST(Space, TurnsByRollThenPitchThenYaw) {
    EXPECT_TRUE(IsNear(Euler(90, 0, 0) * Up, Forward));
    EXPECT_TRUE(IsNear(Euler(0, 90, 0) * Forward, Right));
    EXPECT_TRUE(IsNear(Euler(0, 0, 90) * Right, Up));
    // Roll takes Right to Up, pitch takes Up to Forward, and yaw takes Forward to Right again, so
    // any other order of turns would fail here.
    EXPECT_TRUE(IsNear(Euler(90, 90, 90) * Right, Right));
    EXPECT_TRUE(IsNear(Euler(90, 90, 90) * Up, Forward));
    // Up and -Up are the awkward directions: they are parallel to the starting vector, so a cross
    // product gives no axis to turn about.
    for (Vec3 to : {Up, -Up, Right, Normalised({1, -2, 3})}) {
        EXPECT_TRUE(IsNear(FromToRotation(Up, to) * Up, to));
        EXPECT_TRUE(IsNear(LookRotation(to) * Forward, to));
    }
}

TEST(Camera, AnOffCentreProjectionMovesEveryPointAlike) {
    Camera camera{{1, 5, -9}, Euler(30, 10, 0), Perspective(30, 2, 0.3f, 100)};
    // The two points lie at different depths, so an offset that was wrongly divided by depth would
    // miss at least one of them.
    for (Vec3 point : {Vec3{0}, {3, 1, 20}}) {
        Camera shifted = camera;
        shifted.projection = OffCentre(camera.projection, {0.25f, -0.5f});
        EXPECT_LT(Distance(shifted.WorldToNdc(point), camera.WorldToNdc(point) + Vec2{0.25f, -0.5f}), 1e-4);
    }
}

/// Looks straight down on the ground from -4 to 4 each way, lit by white ambient light alone.
class RendererTest : public testing::Test {
protected:
    // Members are initialised before this body runs, so the mesh, target and renderer are already
    // built when TestCanvas is called.
    RendererTest() { TestCanvas(); }

    Node& AddSquare(Node& parent, Vec3 at, Material material) {
        Node& node = parent.AddChild("Square", square, {std::move(material)});
        node.position = at;
        return node;
    }

    Image Draw() {
        // The counter runs on from one draw to the next, so only the difference belongs to this
        // picture.
        const auto before = DrawCallCount();
        renderer.Draw(scene, lighting, camera, target);
        drawCalls = static_cast<int>(DrawCallCount() - before);
        return picture = target.ReadBack();
    }

    // The 128 pixels cover 8 units, 16 to each, and row 0 is the edge at z = -4. Ground point (2,
    // 0) is pixel (96, 64). Coordinates must stay below 4, which would already give pixel 128, one
    // past the end.
    Rgba8 At(float x, float z) const { return picture.At(RoundToInt((x + 4) * 16), RoundToInt((z + 4) * 16)); }

    MeshPtr square = Share(Square());
    Node scene;
    Lighting lighting{.ambient = {Colour::White, Colour::White, Colour::White}};
    Camera camera{{0, 10, 0}, Euler(90, 0, 0), Orthographic(4, 1, 1, 20), Colour::Black};
    RenderTarget target{128, 128, {.samples = 4, .depthStencil = true}};
    Renderer renderer;
    Image picture;
    int drawCalls = 0;
};

TEST_F(RendererTest, ShowsTheTreeUnmirroredAndOnlyFromTheFront) {
    Node& arm = AddSquare(scene, {2, 0, 0}, Matt(Red));
    // A yaw of -90 turns the arm's +x towards +z, so the child at a local x of 3 lands at (2, 0,
    // 3). A mirrored picture would show it at z = -3.
    arm.rotation = Euler(0, -90, 0);
    AddSquare(arm, {3, 0, 0}, Matt(Green));
    // Lies one unit beneath the red square and is added after it, so only the depth test keeps red
    // on top.
    AddSquare(scene, {2, -1, 0}, Matt(Blue));
    // Turned over to face the ground, it shows the camera its back and must not be drawn.
    AddSquare(scene, {-2, 0, 0}, Matt(Blue)).rotation = Euler(180, 0, 0);
    Node& hidden = scene.AddChild("Hidden");
    hidden.active = false;
    AddSquare(hidden, {0, 0, -2}, Matt(Blue));
    Draw();
    EXPECT_EQ(At(2, 0), Rgba8::From(Red));
    EXPECT_EQ(At(2, 3), Rgba8::From(Green));
    EXPECT_EQ(At(-2, 0), Rgba8::From(Colour::Black));
    EXPECT_EQ(At(0, -2), Rgba8::From(Colour::Black));
}

TEST_F(RendererTest, NodesThatShareAMeshShareADrawCallWhateverTheirColours) {
    // The index is the red channel, and 224, the highest, still fits in a byte, so each square has
    // a colour of its own and a mix-up between instances shows.
    const auto colourOf = [](int i) { return Rgba8{static_cast<std::uint8_t>(i), 200, 30, 255}; };
    // Fifteen columns and fifteen rows, half a unit apart: square 16 is at (-3, 0, -3).
    const auto placeOf = [](int i) { return Vec3{i % 15 * 0.5 - 3.5, 0, i / 15 * 0.5 - 3.5}; };
    for (int i = 0; i < 225; ++i) AddSquare(scene, placeOf(i), Matt(colourOf(i).ToColour())).scale = Vec3{0.5};
    Draw();
    EXPECT_EQ(drawCalls, 1);
    for (int i = 0; i < 225; ++i) ASSERT_EQ(At(placeOf(i).x, placeOf(i).z), colourOf(i)) << i;
}

TEST_F(RendererTest, MergedSceneryLooksTheSameInOneDrawCallForEachTexture) {
    const auto halves = [](Colour near, Colour far) {
        return Texture::Create(Image::Generate(1, 2, [&](int, int y) { return y == 0 ? near : far; }));
    };
    Node& scenery = scene.AddChild("Scenery");
    scenery.position = {0, 0, 1};
    float x = -3;
    // Each square gets its own mesh, which rules out the sharing tested above and makes the
    // starting count 5.
    for (const Material& material : {Matt(Red), Matt(Colour::White, halves(Green, Blue)), Matt(Blue), Matt(Red),
                                     Matt(Colour::White, halves(Red, Green))})
        AddSquare(scenery, {x++, 0, 0}, material).mesh = Share(Square());
    const Image apart = Draw();
    EXPECT_EQ(drawCalls, 5);
    // The second square reaches from z = 0.5 to 1.5, with the texture's row 0 at the low end. The
    // two probes keep well away from the seam at z = 1.
    EXPECT_EQ(At(-2, 0.6f), Rgba8::From(Green));
    EXPECT_EQ(At(-2, 1.4f), Rgba8::From(Blue));

    scenery.MergeChildren();
    EXPECT_TRUE(SamePixels(Draw(), apart));
    // Three squares have no texture and the other two have one each, yet these three groups may
    // not cost a call apiece.
    EXPECT_EQ(drawCalls, 2);
}

TEST_F(RendererTest, UnlitThingsBlendFromFarToNearAndHideBehindSolidOnes) {
    // The nearer, translucent square is added first, so drawing in tree order would blend it
    // before the blue one is there. Over blue it leaves 0.2 * 255 = 51 of red and 0.8 * 255 = 204
    // of blue.
    AddSquare(scene, {0, 2, 0}, {.shader = Shader::Unlit, .colour = Red.WithAlpha(0.2f)}).scale = Vec3{4};
    AddSquare(scene, {0, 1, 0}, {.shader = Shader::Unlit, .colour = Blue}).scale = Vec3{4};
    AddSquare(scene, {1, 3, 1}, Matt(Green));
    Draw();
    EXPECT_EQ(At(0, 0), (Rgba8{51, 0, 204, 255}));
    EXPECT_EQ(At(1, 1), Rgba8::From(Green));
}

TEST_F(RendererTest, ShadowsFallAwayFromTheLightAndLeaveOpenGroundClean) {
    // The light travels down at 45 degrees towards +x, so a shadow lands as far along x as its
    // caster is high: from (-1, 2, 2) to (1, 0, 2).
    lighting = {.lights = {DirectionalLight{Euler(45, 90, 0), Colour::White, 1}},
                .shadows = Shadows{.radius = 6, .resolution = 512, .strength = 0.5f}};
    Node& ground = AddSquare(scene, Vec3{0}, Matt(Colour::White));
    ground.scale = Vec3{8};
    AddSquare(scene, {-1, 2, 2}, Matt(Red));
    AddSquare(scene, {-1, 2, 0}, Matt(Red)).castShadows = false;
    Draw();
    const Rgba8 sunlit = At(-3, -3);
    EXPECT_NEAR(At(1, 2).g, sunlit.g * 0.55, sunlit.g * 0.06);
    // A step of 0.0625 is one pixel, so this reads a whole run of ground that nothing shades and
    // catches specks of false shadow.
    for (float x = -3.5f; x < 3.5f; x += 0.0625f) ASSERT_EQ(At(x, -2), sunlit) << x;
    EXPECT_EQ(At(1, 0), sunlit);

    ground.receiveShadows = false;
    Draw();
    EXPECT_EQ(At(1, 2), sunlit);
}

TEST_F(RendererTest, AMeshThatGaveUpItsCopyDrawsAsOneThatKeptIt) {
    AddSquare(scene, {1, 0, 1}, Matt(Red)).scale = Vec3{3};
    const Image kept = Draw();
    EXPECT_FALSE(square->Source().Vertices().empty());

    // A tree and mesh of its own, because the fixture's square was already drawn while copies were
    // being kept.
    Node other;
    Node& givenUp = other.AddChild("Square", Share(Square()), {Matt(Red)});
    givenUp.position = {1, 0, 1};
    givenUp.scale = Vec3{3};
    const auto drawOther = [&] {
        renderer.Draw(other, lighting, camera, target);
        return target.ReadBack();
    };
    // The setting must be off when this mesh is first drawn. It is no member of the fixture, so it
    // is turned on again straight afterwards, for the tests that need the copies.
    KeepCopiesForLostContext(false);
    EXPECT_TRUE(SamePixels(drawOther(), kept));
    KeepCopiesForLostContext(true);
    EXPECT_TRUE(givenUp.mesh->Source().Vertices().empty());
    EXPECT_EQ(givenUp.mesh->Source().Submeshes().size(), 1U);
    // The vertices are gone from memory by now, so this picture can only come from what was
    // uploaded before.
    EXPECT_TRUE(SamePixels(drawOther(), kept));
}

TEST_F(RendererTest, DrawsTheSamePictureAfterALostContext) {
    // Only the first light is set, which leaves the fixture's ambient light in place. The scene
    // then uses a texture, a shadow map and both kinds of shader, all of which have to survive the
    // loss.
    lighting.lights[0] = {Euler(45, 90, 0), Colour::White, 1};
    lighting.shadows = Shadows{.radius = 6, .resolution = 256};
    AddSquare(scene, Vec3{0}, Matt(Colour::White, Texture::Create(Image(1, 1, {90, 60, 30, 255})))).scale = Vec3{8};
    AddSquare(scene, {-1, 2, 0}, Matt(Red));
    AddSquare(scene, {0, 1, 2}, {.shader = Shader::Unlit, .colour = Blue});
    const Image before = Draw();
    ForgetContext();
    EXPECT_TRUE(renderer.CanDraw(lighting));
    EXPECT_TRUE(SamePixels(Draw(), before));
}

} // namespace
} // namespace quendari::gfx
