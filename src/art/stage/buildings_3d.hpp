#pragma once

#include "art/stage/stage_motion.hpp"
#include "base/signal.hpp"
#include "engine/gfx/scene/node.hpp"

#include <array>
#include <map>

namespace quendari {

/// Where a square's buildings stand: in a row along `axis`, about `centre`.
struct BuildingPlot {
    Vec3 centre;
    Vec3 axis;
};

/// The houses and hotels. A square's first state shows at once; later, buildings drop in and shrink away.
class Buildings3D {
public:
    /// In the royal era a hotel is a mansion.
    Buildings3D(gfx::Node& parent, bool royalEra, const Clock& clock);

    /// A building began to drop, and it touched down: where it rests, and whether it is a hotel.
    Signal<Vec3, bool> Raised;
    Signal<Vec3, bool> Landed;

    /// A hotel stands alone, whatever `houses` is.
    void Set(int square, int houses, bool hotel, const BuildingPlot& plot);
    /// True while any building moves.
    bool Tick();

private:
    struct Kind {
        gfx::MeshPtr mesh;
        std::vector<gfx::Material> materials;
        Vec3 scale;
        bool hotel;
    };

    struct Lot {
        std::array<gfx::Node*, 4> houseSlots{};
        gfx::Node* tower = nullptr;
    };

    struct Piece {
        gfx::Node* node;
        const Kind* kind;
        Vec3 rest;
        Stage::Moment born;
        Stage::Moment dying;
        bool landed;
    };

    static Kind House();
    static Kind Hotel(bool royalEra);
    gfx::Node* Spawn(const Kind& kind, Vec3 at, Quat rotation, bool animate);
    void Retire(gfx::Node*& slot);
    bool Apply(const Piece& piece) const;

    gfx::Node& _root;
    const Clock& _clock;
    Kind _house;
    Kind _hotel;
    std::map<int, Lot> _lots;
    std::vector<Piece> _live;
};

} // namespace quendari
