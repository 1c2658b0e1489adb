#pragma once

#include "base/task.hpp"

/// The self-check's passes over what the studio pictures. Each puts back what it changes.
namespace quendari {

class SelfCheck;

/// These two need the menu.
Task SmokeAvatarEditor(SelfCheck& check);
Task SmokeNames(SelfCheck& check);

/// Pictures every landmark of the running game's board. The caller has the turn.
Task SmokeLandmarkSheets(SelfCheck& check);

} // namespace quendari
