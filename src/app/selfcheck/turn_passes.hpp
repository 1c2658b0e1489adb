#pragma once

#include "base/task.hpp"

/// The self-check's passes that stage a moment of a turn.
namespace quendari {

class SelfCheck;

/// A token must walk to Go, and back into jail, one square at a time.
Task SmokeWalks(SelfCheck& check);
/// Under the build-on-landing rule, a human on a city of their own must be offered the build button.
Task SmokeBuildOnLanding(SelfCheck& check);

} // namespace quendari
