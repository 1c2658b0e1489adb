/*
 * Builds flat, soft-edged marks from one unit quad and two textures. Each mark gets a material of
 * its own, so its owner can fade or tint it without touching the others.
 */
#include "art/stage/decals.hpp"

#include "art/models/stage_kit.hpp"
#include "art/models/stage_textures.hpp"
#include "art/stage/stage_sizes.hpp"

namespace quendari {

Decals::Decals()
    : _quad(gfx::Share(StageKit::FlatQuad(1, 1, "Blob"))), _blob(StageKit::BlobTexture(64)),
      _ring(StageKit::RingTexture(128)) {}

gfx::Node& Decals::AddBlob(gfx::Node& parent, std::string name, float diameter) const {
    return Add(parent, std::move(name), diameter, StageKit::Soft(_blob, Colour::Black.WithAlpha(BlobAlpha)));
}

gfx::Node& Decals::AddRing(gfx::Node& parent, std::string name, float diameter, Colour colour) const {
    return Add(parent, std::move(name), diameter, StageKit::Soft(_ring, colour));
}

void Decals::Lay(gfx::Node& decal, Vec3 point, float lift) {
    // Takes only x and z from the point, so a shadow stays on the board while its object is in the
    // air. The lift keeps it from flickering against the face.
    decal.position = {point.x, Stage::SurfaceY + lift, point.z};
}

gfx::Node& Decals::Add(gfx::Node& parent, std::string name, float diameter, gfx::Material material) const {
    gfx::Node& decal = parent.AddChild(std::move(name), _quad, {std::move(material)});
    decal.scale = Vec3{diameter};
    decal.castShadows = decal.receiveShadows = false;
    return decal;
}

} // namespace quendari
