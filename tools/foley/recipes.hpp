#pragma once

#include "art/sound/sfx.hpp"
#include "take.hpp"

namespace quendari::foley {

struct Recipe {
    Sfx sfx;
    int variants;
    float peak; ///< Paper is quieter than a gavel.
    void (*perform)(Take&);
};

std::span<const Recipe> Recipes();

} // namespace quendari::foley
