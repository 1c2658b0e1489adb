/*
 * Turns a player's look into a full set of materials, one for each slot. Mk gives the common
 * finish, Woven lays a texture over it, and Materials gathers the results in a table and copies
 * them into an array indexed by slot.
 */
#include "art/models/chibi/chibi_materials.hpp"

#include "art/models/chibi/cloth.hpp"
#include "art/models/chibi/wardrobe.hpp"
#include "art/models/stage_kit.hpp"

namespace quendari::chibi {
namespace {

constexpr float RimStrength = 0.22f;

gfx::Material Mk(Colour colour, float gloss, float metal = 0) {
    gfx::Material material = StageKit::Baked(StageKit::Lit(colour, gloss, nullptr, metal));
    material.rimStrength = RimStrength;
    return material;
}

gfx::Material Woven(gfx::TexturePtr texture, Colour tint, float gloss, Vec2 tiling = {1, 1}) {
    gfx::Material material = Mk(tint, gloss);
    material.texture = std::move(texture);
    material.tiling = tiling;
    return material;
}

gfx::Material LowerGarment(const AvatarLook& look) {
    constexpr float Gloss = 0.3f;
    const Colour colour = look.BottomColour();
    switch (BottomOf(look)) {
    // The cloth colour is already painted into the texture, so the tint is white; tinting with the
    // colour again would apply it twice.
    case Bottom::Longyi: return Woven(Plaid(colour), Colour::White, Gloss, {3, 2});
    case Bottom::Htamein: return Woven(Acheik(colour), Colour::White, Gloss, {2, 2});
    default: return Mk(colour, Gloss);
    }
}

} // namespace

Colour TrimFor(Colour top) {
    // Weighs the channels by how bright they look to the eye. A top of (0.8, 0.7, 0.5) comes to
    // 0.708 and gets gold; one of (0.2, 0.3, 0.6) comes to 0.303 and is paled to (0.64, 0.685,
    // 0.82).
    const bool light = 0.3f * top.r + 0.59f * top.g + 0.11f * top.b > 0.6f;
    return light ? Colour{0.85f, 0.62f, 0.25f} : Lerp(top, Colour::White, 0.55f);
}

MaterialSet Materials(const AvatarLook& look, Colour seat) {
    // Each row names its slot, so the order of the rows is free, but no slot may be missing: the
    // array would fill the gap with a blank material marked Base, and the loop would write it over
    // the real one.
    const std::pair<M, gfx::Material> rows[MatCount] = {
        {M::Base, Mk(seat, 0.72f, 0.05f)},
        {M::Rim, Mk({1, 0.8f, 0.4f}, 0.8f, 0.4f)},
        {M::Skin, Mk(look.SkinColour(), 0.35f)},
        {M::Hair, Mk(look.HairColour(), 0.55f)},
        {M::Top, Mk(look.TopColour(), 0.3f)},
        {M::Trim, Mk(TrimFor(look.TopColour()), 0.5f, 0.2f)},
        {M::Shirt, Mk({0.97f, 0.96f, 0.93f}, 0.3f)},
        {M::Bottom, LowerGarment(look)},
        {M::Shoe, Mk({0.3f, 0.2f, 0.15f}, 0.4f)},
        {M::Eye, Mk({0.1f, 0.08f, 0.09f}, 0.9f)},
        {M::White, Mk(Colour::White, 0.6f)},
        {M::Mouth, Mk({0.5f, 0.16f, 0.16f}, 0.5f)},
        {M::Tongue, Mk({0.95f, 0.5f, 0.52f}, 0.5f)},
        {M::Blush, Mk({1, 0.55f, 0.55f}, 0.2f)},
        {M::Thanaka, Mk({0.99f, 0.86f, 0.56f}, 0.1f)},
        {M::Hat, Mk(look.HatColour(), 0.35f)},
        {M::Gold, Mk({1, 0.8f, 0.36f}, 0.85f, 0.5f)},
        {M::Bamboo, Woven(Weave(), {0.86f, 0.72f, 0.44f}, 0.3f)},
        {M::Flower, Mk({1, 0.8f, 0.12f}, 0.45f)},
        {M::Leaf, Mk({0.24f, 0.55f, 0.28f}, 0.4f)},
        {M::Bag, Woven(BagStripes(), Colour::White, 0.25f)},
        {M::Frame, Mk({0.12f, 0.12f, 0.14f}, 0.7f, 0.3f)},
        {M::Lens, Mk({0.08f, 0.09f, 0.12f}, 0.95f, 0.2f)},
        {M::Gem, Mk({0.85f, 0.12f, 0.2f}, 0.95f)},
        {M::Shade, Mk(look.TopColour().Shaded(0.82f), 0.3f)},
    };
    MaterialSet materials;
    for (const auto& [slot, material] : rows) materials[static_cast<int>(slot)] = material;
    return materials;
}

} // namespace quendari::chibi
