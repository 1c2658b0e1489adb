#pragma once

#include "engine/gfx/scene/node.hpp"

namespace quendari {

struct MatTheme;

/// Adds what the game is played on: the table, the mat, and the board's slab with `face` on top.
void AddScenery(gfx::Node& stage, const MatTheme& theme, const gfx::TexturePtr& face);

} // namespace quendari
