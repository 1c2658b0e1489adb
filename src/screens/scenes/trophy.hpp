#pragma once

#include "engine/gfx/painter.hpp"

namespace quendari {

/// In scene units.
inline constexpr Vec2 TrophySize{0.5f, 0.58f};
/// The middle of the gem, in shares of the trophy's sides, and its radius as a share of the width.
inline constexpr Vec2 TrophyGemCentre{0.5f, 0.3f};
inline constexpr float TrophyGemRadius = 0.125f;

/// A golden cup on a plinth, with a round gem in its medallion.
void DrawTrophy(gfx::Painter& painter, Rect rect, Colour gem);

} // namespace quendari
