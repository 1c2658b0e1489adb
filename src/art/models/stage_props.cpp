/*
 * Builds the meshes of the pieces on the board out of boxes, gables, single faces and one turned
 * profile. A maker with several materials fills one builder for each, and the order of the array
 * it hands to Combine is the submesh order, so reordering it swaps materials. Boxes are placed by
 * the middle of their base, so a part resting on another starts at the sum of the heights below
 * it. Nothing is kept between calls, and the irregular piles come from fixed arithmetic, so equal
 * arguments give equal geometry.
 */
#include "art/models/stage_props.hpp"

#include "art/models/stage_kit.hpp"

#include <array>

namespace quendari::StageKit {
namespace {

using gfx::Forward;
using gfx::Mesh;
using gfx::Right;
using gfx::Up;

const Vec3 Origin{0};

/// A fixed scatter of whole steps to either side of 0, so that piles look stacked by hand.
int Scatter(int seed, int steps) {
    // With 5 steps the result runs from -2 to 2: seed 37 gives 37 % 5 - 2 = 0. The seed must not
    // be negative, since the remainder would be too and the result would leave that range.
    return seed % steps - steps / 2;
}

} // namespace

Mesh House(std::string name) {
    MeshBuilder body;
    MeshBuilder roof;
    body.AddBox(Origin, {0.78, 0.72, 0.78});
    roof.AddGable({0, 0.72, 0}, {1, 0.6, 1});
    return Combine(std::move(name), std::array{body.Build("Body"), roof.Build("Roof")});
}

Mesh Hotel(std::string name) {
    MeshBuilder walls;
    MeshBuilder glass;
    MeshBuilder accent;
    walls.AddBox(Origin, {1, 0.14, 0.52})
        .AddBox({0, 0.14, 0}, {0.9, 0.84, 0.42})
        .AddBox({0.18, 1.025, 0}, {0.26, 0.1, 0.22});
    // Each storey is one box slightly wider and deeper than the walls (0.92 by 0.44 against 0.9 by
    // 0.42), so a strip of glass stands out by 0.01 on all four sides.
    for (int storey = 0; storey < 4; ++storey) glass.AddBox({0, 0.2 + 0.2 * storey, 0}, {0.92, 0.1, 0.44});
    glass.AddBox({0, 0.02, 0}, {0.24, 0.1, 0.54});
    accent.AddBox({0, 0.98, 0}, {0.96, 0.045, 0.48}).AddBox({0, 0.12, 0}, {0.34, 0.03, 0.66});
    return Combine(std::move(name), std::array{walls.Build("Walls"), glass.Build("Glass"), accent.Build("Accent")});
}

Mesh Mansion(std::string name) {
    MeshBuilder walls;
    MeshBuilder openings;
    MeshBuilder roofs;
    walls.AddBox({0, 0.14, 0}, {0.86, 0.38, 0.42}).AddBox({0, 0.65, 0}, {0.4, 0.1, 0.24});
    for (int window = 0; window < 5; ++window) openings.AddBox({0.16 * window - 0.32, 0.27, 0}, {0.08, 0.16, 0.44});
    openings.AddBox({0, 0.14, 0}, {0.14, 0.24, 0.44});
    // The entrance step is 0.145 high against the 0.14 of the plinth, which keeps their tops from
    // lying in one plane and flickering.
    roofs.AddBox(Origin, {1, 0.14, 0.54})
        .AddBox(Origin, {0.2, 0.145, 0.7})
        .AddGable({0, 0.52, 0}, {1.02, 0.14, 0.56})
        .AddGable({0, 0.75, 0}, {0.56, 0.12, 0.32})
        .AddGable({0, 0.85, 0}, {0.3, 0.12, 0.18});
    return Combine(std::move(name), std::array{walls.Build("Walls"), openings.Build("Openings"), roofs.Build("Roofs")});
}

// Opposite faces add up to 7, as on a real die: 1 and 6, 2 and 5, 3 and 4. Values outside 1 to 6
// fall in with 4.
Vec3 DieNormal(int value) {
    switch (value) {
    case 1: return Up;
    case 2: return Forward;
    case 3: return Right;
    case 5: return -Forward;
    case 6: return -Up;
    default: return -Right;
    }
}

Mesh Die(std::string name) {
    MeshBuilder die;
    for (int face = 0; face < 6; ++face) {
        const Vec3 normal = DieNormal(face + 1);
        // The cell must match the layout of DieAtlas. Value 5 is face 4, so it takes column 1 of
        // the lower half: {1/3, 0, 1/3, 1/2}.
        const Rect cell{static_cast<float>(face % 3) / 3, face < 3 ? 0.5f : 0, 1.f / 3, 0.5f};
        // The second direction orients the picture and cannot be parallel to the normal, so the
        // top and bottom faces use Forward.
        die.Face(normal / 2.f, normal, std::abs(normal.y) > 0.5f ? Forward : Up, 0.5f, 0.5f, cell);
    }
    return die.Build(std::move(name));
}

Mesh Coin(std::string name) {
    return Lathe({{0, -0.07}, {0.44, -0.07}, {0.5, -0.04}, {0.5, 0.04}, {0.44, 0.07}, {0, 0.07}}, 20, std::move(name));
}

Mesh CoinStack(int count, std::string name) {
    constexpr double Thickness = 0.055;
    const Mesh coin = Coin("StackCoin");
    // Coin is 0.14 thick, so this divisor must follow its profile for the piles to have neither
    // gaps nor overlaps.
    const Vec3 scale{0.23, Thickness / 0.14, 0.23};
    std::array metals{Mesh("Silver"), Mesh("Gold")};
    for (int column = 0; column < 4; ++column) {
        const bool outer = column == 0 || column == 3;
        // The outer columns are one coin lower once count passes 1: a count of 3 gives piles of 5,
        // 6, 6 and 5. A count of 0 still leaves one coin in each.
        const int coins = std::max(2 * count - (outer && count > 1 ? 1 : 0), 1);
        for (int row = 0; row < 2; ++row) {
            Mesh& metal = metals[(row + column) % 3 == 1 ? 1 : 0];
            for (int i = 0; i < coins; ++i) {
                const Vec3 centre{0.24 * column - 0.36 + 0.006 * Scatter(11 * column + 37 * i, 5),
                                  Thickness * (i + 0.5), 0.24 * row - 0.12 + 0.006 * Scatter(7 * row + 53 * i, 5)};
                metal.Append(coin, gfx::Trs(centre, gfx::NoRotation, scale));
            }
        }
    }
    return Combine(std::move(name), metals);
}

Mesh NoteSheet(std::string name) {
    return MeshBuilder()
        .Face(Up * 0.004f, Up, Forward, 0.5f, 0.25f, NoteFront)
        .Face(Up * -0.004f, -Up, Forward, 0.5f, 0.25f, NoteBack)
        .Build(std::move(name));
}

Mesh NoteStack(int count, std::string name) {
    const Vec3 size{1, 0.099, 0.5};
    MeshBuilder edges;
    MeshBuilder bands;
    MeshBuilder faces;
    for (int i = 0; i < count; ++i) {
        // A bundle is 0.099 high but the next starts 0.11 up, which leaves a thin gap that sets
        // them apart.
        const Vec3 base{0.014 * Scatter(37 * i, 7), NoteHeight * i, 0.012 * Scatter(53 * i, 5)};
        edges.AddWalls(base, size);
        // The band reaches 0.105 above the base, past the printed face at 0.099, so it shows on
        // top, and still ends below the next band, which begins at 0.108.
        bands.AddBox(base - Vec3{0.258, 0.002, 0}, {0.11, 0.107, 0.52});
        faces.Face(base + Up * size.y, Up, Forward, size.x / 2, size.z / 2, NoteFront);
    }
    return Combine(std::move(name), std::array{edges.Build("Edges"), bands.Build("Bands"), faces.Build("Faces")});
}

Mesh DeedCard(std::string name) {
    MeshBuilder paper;
    MeshBuilder band;
    paper.AddBox(Origin, {1, 0.015, 0.7});
    band.AddBox({0, 0, 0.24}, {1, 0.018, 0.22});
    return Combine(std::move(name), std::array{paper.Build("Paper"), band.Build("Band")});
}

} // namespace quendari::StageKit
