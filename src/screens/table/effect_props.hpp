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
/// `drop` moves it down from where it would stand at `t`.
void PoseBadge(ui::Element& badge, const BadgeLook& look, float u, float t, float life, float drop = 0);
/// How far a posed badge must move down to keep clear of `card`, on the screen, within its parent.
[[nodiscard]] float BadgeDropClearOf(const ui::Element& badge, Rect card, float u);

/// Where a badge that covers `badge` goes to keep `gap` from `card`. It stays where it is when it does already;
/// otherwise it rises above the card, the way it leaves anyway, or goes below when `room` has no space above. A card
/// that fills the room from top to bottom leaves it at the room's top, over the card's heading rather than its words.
[[nodiscard]] Rect ClearOfCard(Rect badge, Rect card, Rect room, float gap);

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
