/*
 * Turns a key into a model: the key is looked up among four families of blueprints, the blueprint
 * places its parts in a fresh Kit, and the kit builds the mesh. Get shares a finished model
 * through a static map of weak pointers, which has no lock, while Build makes a new one at each
 * call. A model stores only its slots, and Materials looks those up in the palette. Cage uses the
 * same kit but needs no blueprint.
 */
#include "art/models/landmarks.hpp"

#include "art/kit/palette.hpp"
#include "art/models/designs/blueprint.hpp"
#include "base/text.hpp"

#include <cassert>
#include <map>

namespace quendari::Landmarks {
namespace {

struct Paint {
    Colour colour;
    float smoothness{};
    float metallic = 0;
};

// In the order of M, because Palette fills its slots by position. A slot added to M needs its row
// at the same place, or the rows after it colour the wrong slots.
constexpr Paint Paints[MatCount] = {
    {{0.47f, 0.64f, 0.33f}, 0.2f},      // Grass
    {{0.22f, 0.47f, 0.27f}, 0.25f},     // Leaf
    {{0.9f, 0.8f, 0.6f}, 0.15f},        // Sand
    {{0.6f, 0.47f, 0.33f}, 0.15f},      // Ground
    {{0.28f, 0.55f, 0.68f}, 0.85f},     // Water
    {{0.52f, 0.52f, 0.5f}, 0.2f},       // Rock
    {{0.87f, 0.84f, 0.76f}, 0.3f},      // Stone
    {{0.96f, 0.96f, 0.94f}, 0.45f},     // White
    {{0.52f, 0.34f, 0.2f}, 0.3f},       // Wood
    {{0.82f, 0.7f, 0.42f}, 0.3f},       // Bamboo
    {{0.66f, 0.31f, 0.22f}, 0.2f},      // Brick
    {{0.36f, 0.2f, 0.16f}, 0.35f},      // Roof
    {Design::Lacquer, 0.5f},            // Red
    {{1, 0.82f, 0.38f}, 0.8f, 0.35f},   // Gold
    {{0.46f, 0.5f, 0.54f}, 0.6f, 0.4f}, // Metal
    {{0.17f, 0.18f, 0.2f}, 0.4f},       // Dark
    {{0.78f, 0.58f, 0.44f}, 0.3f},      // Skin
    {{0.25f, 0.42f, 0.75f}, 0.45f},     // Blue
    {{0.62f, 0.78f, 0.82f}, 0.2f},      // Cash
};

std::array<std::span<const Blueprint>, 4> Designs() {
    return {SpecialSquares(), CitiesOfToday(), RoyalCapitals(), HeritageSquares()};
}

// The first match wins, in the order of Designs. The pointer leads into the family's own storage,
// and Get uses it as a map key, so blueprints must stay where they are.
const Blueprint* Find(std::string_view key) {
    for (const auto& family : Designs())
        for (const Blueprint& blueprint : family)
            if (blueprint.key == key) return &blueprint;
    return nullptr;
}

/// Posts from `from` towards `to`, and a rail along their feet and their tops. Each corner post belongs to one side.
void CageSide(Kit& kit, Vec3 from, Vec3 to, float height, bool withLastPost) {
    // The spacing is stretched to fit whole gaps: a side of 0.43 gets 4 gaps of 0.1075. At least
    // one gap keeps the division below from being by zero.
    const int gaps = std::max(RoundToInt(glm::distance(from, to) / 0.1f), 1);
    for (int post = 0; post < gaps + (withLastPost ? 1 : 0); ++post) {
        const Vec3 foot = glm::mix(from, to, static_cast<float>(post) / gaps);
        // Posts at the ends of a side are thicker, as they form the corners.
        kit.Rod(M::Dark, foot, foot + gfx::Up * height, post == 0 || post == gaps ? 0.0126 : 0.007);
    }
    for (float y : {0.015f, height}) kit.Rod(M::Dark, from + gfx::Up * y, to + gfx::Up * y, 0.0105);
}

} // namespace

std::array<gfx::Material, MatCount> Palette() {
    std::array<gfx::Material, MatCount> palette;
    for (int slot = 0; const Paint& paint : Paints)
        palette[slot++] = StageKit::Baked(StageKit::Lit(paint.colour, paint.smoothness, {}, paint.metallic));
    return palette;
}

std::vector<gfx::Material> Model::Materials() const {
    const auto palette = Palette();
    std::vector<gfx::Material> materials;
    // In the order of `mats`, so that the nth material meets the nth submesh.
    for (M slot : mats) materials.push_back(palette[static_cast<int>(slot)]);
    return materials;
}

bool Has(std::string_view key) {
    return Find(key) != nullptr;
}

std::shared_ptr<const Model> Get(std::string_view key) {
    // Weak pointers, so that the map itself keeps no model alive. An expired entry stays and is
    // filled again by the next request.
    static std::map<const Blueprint*, std::weak_ptr<const Model>> held;
    const Blueprint* blueprint = Find(key);
    if (!blueprint) return nullptr;
    std::weak_ptr<const Model>& shared = held[blueprint];
    if (auto model = shared.lock()) return model;
    auto model = std::make_shared<const Model>(Build(key));
    shared = model;
    return model;
}

Model Build(std::string_view key) {
    assert(Has(key));
    Kit kit;
    Find(key)->place(kit);
    return kit.Build(Cat("Landmark ", key));
}

std::vector<std::string_view> Keys() {
    std::vector<std::string_view> keys;
    for (const auto& family : Designs())
        for (const Blueprint& blueprint : family) keys.push_back(blueprint.key);
    return keys;
}

Model Cage(float width, float depth, float height) {
    const Vec3 frontLeft{-width / 2, 0, -depth / 2};
    const Vec3 frontRight{width / 2, 0, -depth / 2};
    const Vec3 backRight{width / 2, 0, depth / 2};
    const Vec3 backLeft{-width / 2, 0, depth / 2};
    Kit kit;
    // Each side starts with a post, and only the right one also ends with one. The front leaves
    // its last corner to the right side, and the left side leaves its last to the front, so no
    // corner gets two posts.
    CageSide(kit, frontLeft, frontRight, height, false);
    CageSide(kit, frontRight, backRight, height, true);
    CageSide(kit, backLeft, frontLeft, height, false);
    return kit.Build("JailCage");
}

} // namespace quendari::Landmarks
