#pragma once

#include "core/rules/calendar.hpp"
#include "engine/gfx/painter.hpp"

namespace quendari {

/// Paints a festival's picture. It is drawn for a rectangle 1.4 times as wide as it is high.
void DrawFestival(gfx::Painter& painter, Rect area, Festival festival);

} // namespace quendari
