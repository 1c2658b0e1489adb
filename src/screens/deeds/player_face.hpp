#pragma once

#include "art/kit/ui.hpp"

namespace quendari {

class Match;

/// A player's round portrait on their colour, with a margin for the text that follows it.
ui::Element& PlayerFace(const Match& match, int player, float size);

} // namespace quendari
