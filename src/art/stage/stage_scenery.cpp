#include "art/stage/stage_scenery.hpp"

#include "art/kit/palette.hpp"
#include "art/models/stage_kit.hpp"
#include "art/models/stage_textures.hpp"
#include "art/stage/stage_sizes.hpp"

namespace quendari {
namespace {

using namespace Stage;
using namespace StageKit;

gfx::Node& Add(gfx::Node& stage, gfx::Mesh mesh, gfx::Material material) {
    std::string name = mesh.Name();
    gfx::Node& node = stage.AddChild(std::move(name), gfx::Share(std::move(mesh)), {std::move(material)});
    node.castShadows = false;
    return node;
}

/// Painting these takes longer than all the rest of the stage, and the next game most likely wants the same ones.
gfx::TexturePtr Wood() {
    static const gfx::TexturePtr wood = TableTexture(512);
    return wood;
}

gfx::TexturePtr Lacquerwork(const MatTheme& theme, int size) {
    static std::string_view paintedTheme;
    static gfx::TexturePtr painted;
    if (!painted || painted->Width() != size || paintedTheme != theme.id)
        painted = LacquerMat(size, MatWorld, BoardWorld, theme);
    paintedTheme = theme.id;
    return painted;
}

/// Two gilt lines round the slab's sides, which would otherwise be lost against a dark mat.
void AddGilding(gfx::Node& stage) {
    constexpr float Side = BoardWorld + 0.012f;
    MeshBuilder lines;
    lines.AddWalls({0, BoardThickness - 0.05f, 0}, {Side, 0.05f, Side}).AddWalls({0, 0.09f, 0}, {Side, 0.022f, Side});
    Add(stage, lines.Build("Gilding"), Lit(Design::Gold, 0.7f, {}, 0.4f));
}

/// Only the ring round the board shows of the mat, and there 1024 texels look no different from 2048 in a window of
/// the usual sizes. 2048 held 40 MB, with the pixels that are kept for a lost context.
constexpr int MatTexels = 1024;

} // namespace

void AddScenery(gfx::Node& stage, const MatTheme& theme, const gfx::TexturePtr& face) {
    const gfx::TexturePtr mat = Lacquerwork(theme, MatTexels);
    Add(stage, FlatQuad(TableSize, TableSize, "Table"), Lit(Colour::White, 0.32f, Wood()));
    Add(stage, OpenBox(MatWorld, MatThickness, MatWorld, "MatEdge"), Lit(theme.rim.Shaded(0.85f), 0.5f));
    Add(stage, FlatQuad(MatWorld, MatWorld, "Mat"), Lit(Colour::White, 0.5f, mat)).position.y = MatThickness;
    Add(stage, OpenBox(BoardWorld, BoardThickness, BoardWorld, "BoardFrame"), Lit(Design::BoardFrameEdge, 0.45f))
        .castShadows = true;
    Add(stage, FlatQuad(BoardWorld, BoardWorld, "BoardFace"), Lit(Colour::White, 0.18f, face)).position.y = SurfaceY;
    AddGilding(stage);
}

} // namespace quendari
