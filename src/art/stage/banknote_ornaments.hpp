#pragma once

#include "engine/gfx/painter.hpp"

/// The banknote's engravings. Each is scaled to the width of `content`, and left out where that is next to nothing.
namespace quendari::Banknote {

/// Two rings of interlaced circles round an oval.
void Rosette(gfx::Painter& painter, Rect content);
/// The country's map on a medallion under a lotus, between two white elephants. 240 by 284.
void Emblem(gfx::Painter& painter, Rect content);
/// Two leaves and a lozenge. 78 by 270.
void Flourish(gfx::Painter& painter, Rect content);
/// A walled palace mirrored in its moat. 500 by 210; its spires and the sun's halo reach beyond that.
void Palace(gfx::Painter& painter, Rect content);

} // namespace quendari::Banknote
