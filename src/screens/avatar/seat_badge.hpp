#pragma once

#include "art/kit/ui.hpp"

namespace quendari {

class MenuSettings;

/// The round portrait of a setup seat. With `onClick` it lights up under the pointer.
ui::Element& SeatBadge(const MenuSettings& settings, int seat, float size, bool dim, Ui::Action onClick = {});

} // namespace quendari
