#pragma once

#include "base/task.hpp"

/// The self-check's routines that lead from the menu into a game and out of it again.
namespace quendari {

class SelfCheck;

/// Walks through the menu, starts the configured game and asks to leave it.
Task SmokeMenu(SelfCheck& check);
/// Pictures every page of the guide, and two tips.
Task SmokeTutorial(SelfCheck& check);
/// Saves the running game and goes back to the menu, where `SmokeResumeFromMenu` takes over.
Task SmokeResumeExit(SelfCheck& check);
/// Continues the saved game, and proves that it is the game that was saved.
Task SmokeResumeFromMenu(SelfCheck& check);

} // namespace quendari
