#pragma once

#include "art/kit/ui.hpp"

namespace quendari {

struct GameSave;

/// The home page's main button while a game is saved: what was played, how far, when, and by whom.
SafeButton& BuildContinueButton(const GameSave& save, bool compact, Ui::Action onClick);

} // namespace quendari
