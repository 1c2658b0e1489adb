#pragma once

#include "core/player/avatar_look.hpp"
#include "engine/ui/element.hpp"

namespace quendari {

/// Covers the element with the face of `look` on `colour`. Where none can be drawn it warns and leaves the element as
/// it is.
ui::Element& SetPortrait(ui::Element& element, const AvatarLook& look, Colour colour);

} // namespace quendari
