#pragma once

#include "art/kit/ui.hpp"

namespace quendari {

struct Achievement;

/// A card with the achievement's medal, title and condition.
ui::Element& AchievementRow(const Achievement& achievement, bool unlocked, ui::Length width);

} // namespace quendari
