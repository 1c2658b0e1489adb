/*
 * Keeps the row of houses or the single hotel on each square in step with what Set is told, and
 * animates the difference. Set compares the wanted state with the square's lot, spawning what is
 * absent and retiring what is surplus. A lot points only at standing buildings, while the live
 * list also holds those still shrinking. Tick poses everything in that list from the clock,
 * reports landings and removes what has finished shrinking, so it must run for as long as it
 * returns true.
 */
#include "art/stage/buildings_3d.hpp"

#include "art/kit/palette.hpp"
#include "art/models/stage_kit.hpp"
#include "art/models/stage_props.hpp"
#include "art/stage/stage_sizes.hpp"

namespace quendari {
namespace {

constexpr float Spacing = 0.25f * Stage::Cell;
constexpr float Size = 0.22f * Stage::Cell;

constexpr float PopIn = 0.42f;
constexpr float PopOut = 0.26f;
/// The share of the pop-in at which a building touches down.
constexpr float Touchdown = 0.6f;

gfx::Material Paint(Colour colour, float smoothness) {
    return StageKit::Baked(StageKit::Lit(colour, smoothness));
}

gfx::MeshPtr Grounded(gfx::Mesh mesh, float fade) {
    return gfx::Share(StageKit::BakeOcclusion(std::move(mesh), 0, fade, 0.55f));
}

/// From a fifth of the size to all of it, overshooting a little.
float Growth(float progress) {
    // Halfway, `left` is -0.5 and the result is 1.02; the peak is about 1.04 near 0.64, and it is
    // exactly 1 at the end.
    const float left = progress - 1;
    return 0.2f + 0.8f * (1 + 2.2f * left * left * left + 1.2f * left * left);
}

} // namespace

Buildings3D::Buildings3D(gfx::Node& parent, bool royalEra, const Clock& clock)
    : _root(parent.AddChild("Buildings")), _clock(clock), _house(House()), _hotel(Hotel(royalEra)) {}

Buildings3D::Kind Buildings3D::House() {
    return {Grounded(StageKit::House("House"), 0.3f),
            {Paint({0.66f, 0.45f, 0.26f}, 0.35f), Paint(Design::JadeBright, 0.55f)},
            Vec3{Size},
            false};
}

Buildings3D::Kind Buildings3D::Hotel(bool royalEra) {
    const gfx::Material walls = Paint(royalEra ? Colour{0.55f, 0.33f, 0.18f} : Colour{0.94f, 0.91f, 0.85f}, 0.35f);
    const gfx::Material windows = royalEra ? Paint({0.15f, 0.1f, 0.08f}, 0.3f) : Paint({0.16f, 0.27f, 0.31f}, 0.88f);
    // The length is 0.75 + 0.154, about 0.9 of a cell, so a hotel fills nearly the whole row that
    // four houses would take.
    return {Grounded(royalEra ? StageKit::Mansion("Mansion") : StageKit::Hotel("Hotel"), 0.22f),
            {walls, windows, Paint(Design::Lacquer, 0.5f)},
            {3 * Spacing + 0.7f * Size, 3.2f * Size, 2.1f * Size},
            true};
}

void Buildings3D::Set(int square, int houses, bool hotel, const BuildingPlot& plot) {
    // Must be asked before the lookup below, which creates the lot and would make every square
    // look known.
    const bool animate = _lots.contains(square);
    Lot& lot = _lots[square];
    for (int slot = 0; slot < Count(lot.houseSlots); ++slot) {
        gfx::Node*& house = lot.houseSlots[slot];
        // The four slots lie at -1.5, -0.5, 0.5 and 1.5 spacings, so the row is centred on the
        // plot however many houses stand.
        const Vec3 at = plot.centre + plot.axis * ((static_cast<float>(slot) - 1.5f) * Spacing);
        if (hotel || slot >= houses)
            Retire(house);
        else if (!house)
            house = Spawn(_house, at, Stage::Yaw(90), animate);
    }
    if (!hotel)
        Retire(lot.tower);
    else if (!lot.tower)
        lot.tower = Spawn(_hotel, plot.centre, gfx::FromToRotation(gfx::Right, plot.axis), animate);
}

gfx::Node* Buildings3D::Spawn(const Kind& kind, Vec3 at, Quat rotation, bool animate) {
    gfx::Node& node = _root.AddChild(kind.hotel ? "Hotel" : "House", kind.mesh, kind.materials);
    node.rotation = rotation;
    // The piece keeps a pointer to its kind, so that must be a member and not a temporary. A
    // building that is not animated gets no birth moment and counts as landed already, so it never
    // emits Landed.
    _live.push_back({&node, &kind, at, animate ? Stage::Moment(_clock.Now()) : Stage::Moment(), {}, !animate});
    // Posed at once, so that a frame drawn before the next Tick does not show it at the parent's
    // origin.
    Apply(_live.back());
    if (animate) Raised.Emit(at, kind.hotel);
    return &node;
}

// The node lives on in the live list until Tick removes it. Clearing the slot now lets Set put a
// new building there while the old one shrinks.
void Buildings3D::Retire(gfx::Node*& slot) {
    if (!slot) return;
    for (Piece& piece : _live)
        if (piece.node == slot) piece.dying = Stage::Moment(_clock.Now());
    slot = nullptr;
}

bool Buildings3D::Tick() {
    bool moving = false;
    // Backwards, so that erasing a piece does not shift those still to be visited.
    for (int index = Count(_live) - 1; index >= 0; --index) {
        Piece& piece = _live[index];
        moving |= Apply(piece);
        if (!piece.dying.Happened()) {
            // Due 0.252 seconds after birth. The exchange runs only once that time has come, and
            // lets the signal out a single time; a building retired earlier never lands.
            if (piece.born.Since(_clock) >= Touchdown * PopIn && !std::exchange(piece.landed, true))
                Landed.Emit(piece.rest, piece.kind->hotel);
        } else if (piece.dying.Since(_clock) >= PopOut) {
            _root.RemoveChild(*piece.node);
            _live.erase(_live.begin() + index);
        }
    }
    return moving;
}

/// True until it has settled.
bool Buildings3D::Apply(const Piece& piece) const {
    const float arrived = Clamp01(piece.born.Since(_clock) / PopIn);
    const float gone = piece.dying.Happened() ? Clamp01(piece.dying.Since(_clock) / PopOut) : 0;
    const float drop = (1 - arrived) * (1 - arrived) * piece.kind->scale.y * 2.2f;
    piece.node->position = piece.rest + gfx::Up * drop;
    // The floor keeps the scale from reaching zero, which would leave the node's transform without
    // an inverse.
    piece.node->scale = piece.kind->scale * std::max(Growth(arrived) * (1 - gone * gone), 0.0001f);
    return arrived < 1 || piece.dying.Happened();
}

} // namespace quendari
