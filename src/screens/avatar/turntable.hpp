#pragma once

#include "engine/ui/element.hpp"

namespace quendari {

class AvatarPreview;

/// The live figure, `side` units square or as much as fits, in a pool of light that takes a column's free height.
/// Dragging turns it. Repaint it after each tick of the preview.
ui::Element& Turntable(AvatarPreview& preview, float side, Colour seat);

} // namespace quendari
