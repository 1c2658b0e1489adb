#pragma once

#include "base/task.hpp"

/// The self-check's passes over the table's interface. All need snapshots to be on.
namespace quendari {

class SelfCheck;

/// Burmese and mixed-script sample lines, over everything.
Task SmokeShapingProbe(SelfCheck& check);
/// Long amounts floating beside the players' names, in both languages.
Task SmokeFloatFit(SelfCheck& check);
/// The side panel: settings, log and action buttons.
Task SmokeSettings(SelfCheck& check);
/// Larger zooms, a question and the turn toast.
Task SmokeComfortGame(SelfCheck& check);

} // namespace quendari
