#pragma once

#include "base/task.hpp"

/// The self-check's passes over the menu. Each puts back what it changes.
namespace quendari {

class SelfCheck;

Task SmokeSetup(SelfCheck& check);
Task SmokeMenuInEnglish(SelfCheck& check);
/// The settings sheet, and the back key through the menu.
Task SmokeMenuSettings(SelfCheck& check);
Task SmokeMenuGuide(SelfCheck& check);
Task SmokeRecords(SelfCheck& check);
Task SmokeChallenges(SelfCheck& check);
Task SmokeOptions(SelfCheck& check);
/// The menu's screens at the larger zoom levels.
Task SmokeComfortMenu(SelfCheck& check);

} // namespace quendari
