#pragma once

#include "base/task.hpp"

/// The self-check's routines that run beside a game between bots.
namespace quendari {

class SelfCheck;

/// Goes through the game's screens, one pass after another.
Task SmokeExercise(SelfCheck& check);
/// Pictures of the game as it goes.
Task TimedSnapshots(SelfCheck& check);

} // namespace quendari
