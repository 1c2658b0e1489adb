#pragma once

#include "engine/ui/element.hpp"

/// What the board effects put over the board, and how each moves. Sizes are in the effects' unit `u`, times in seconds.
namespace quendari {

enum class Entrance {
    Slam, ///< Comes down like a rubber stamp.
    Pop,
};

struct BadgeLook {
    std::string text;
    Colour ink;
    float angle = 0;
    Entrance entrance = Entrance::Slam;
};

/// Centred on `at` as far as its parent's edges allow, and invisible until it is posed.
ui::Element& MakeBadge(Vec2 at, const BadgeLook& look, float u);
void PoseBadge(ui::Element& badge, const BadgeLook& look, float u, float t, float life);

ui::Element& MakeFlyingDeed(std::string name, Colour band, float u);
/// `k` is the share of the flight that lies behind it.
void PoseFlyingDeed(ui::Element& deed, Vec2 from, Vec2 to, float u, float k);

struct Knocking {
    int knocks = 1;
    float beat = 0; ///< One knock.
    float rest = 0; ///< After the last one, the fade included.
    float fade = 0;

    [[nodiscard]] float Total() const { return beat * static_cast<float>(knocks) + rest; }
};

/// Held beside the point `at`.
ui::Element& MakeGavel(Vec2 at, float u);
void PoseGavel(ui::Element& gavel, const Knocking& knocking, float t);

} // namespace quendari
