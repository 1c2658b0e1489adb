#pragma once

#include "art/kit/ui.hpp"

namespace quendari {

struct Profile;

/// The dice and the mats, locked and open. A tap on an open one stores it in `profile` and then calls `picked`.
ui::Element& BuildCollection(Profile& profile, const Ui::Action& picked);

} // namespace quendari
